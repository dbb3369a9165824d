// run_comparison.h: a finished run compared with an earlier one, screenshot by screenshot and
// event by event, under the check's tolerances. While comparing it lays the report's pictures
// out in the check's output folder beside the run's own: the expected pictures and log copied
// into expected/, a difference picture for each screenshot both runs took into difference/.
// Elsewhere: reading the folders (run_output.h), the wording (check_result.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "player/check/check_options.h"
#include "player/check/check_result.h"
#include "player/check/run_output.h"
#include "player/run/output_folder.h"

namespace player {

// The report's files in the check's output folder, beside the run's own.
constexpr const char* REPORT_NAME = "report.html";
constexpr const char* EXPECTED_FOLDER = "expected";
constexpr const char* DIFFERENCE_FOLDER = "difference";

// What was read of the expected folder before the run.
struct ExpectedRun {
    std::filesystem::path folder;
    EventLogFile log;
    std::vector<std::filesystem::path> screenshots;  // relative, as ScreenshotsIn finds them
};

// `runShots` are the run's screenshots, relative to `output`, in the order taken. False with the
// reason when a file of the report's could not be written into `output`, or when one of the
// run's screenshots stands where the report keeps its files.
bool CompareRuns(const ExpectedRun& expected, const std::vector<std::filesystem::path>& runShots,
                 const OutputFolder& output, const CheckOptions& options, CheckResult& result, std::string& error);

}  // namespace player
