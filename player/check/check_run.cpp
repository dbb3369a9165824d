// check_run.cpp: the run goes through the player's own RunPlayer, with its summary kept off the
// terminal (the check's lines are the summary) and its mistakes said as a run says them.
#include "player/check/check_run.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <system_error>

#include "player/check/check_report.h"
#include "player/check/run_comparison.h"
#include "player/run/player_run.h"
#include "player/scenario/scenario.h"

namespace player {

namespace {

namespace fs = std::filesystem;

bool Refuse(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

bool ReadExpected(const fs::path& folder, ExpectedRun& expected, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return Refuse(error, "--expect " + folder.string() + ": no such folder");
    expected.folder = folder;
    if (std::string why; !ReadEventLog(folder, expected.log, why))
        return Refuse(error, "--expect " + folder.string() + ": no event log to compare with (" +
                                 (folder / EVENT_LOG_NAME).string() + ": " + why + ")");
    expected.screenshots = ScreenshotsIn(folder);
    return true;
}

bool IsWithin(const fs::path& inner, const fs::path& outer) {
    auto [innerEnd, outerEnd] = std::mismatch(inner.begin(), inner.end(), outer.begin(), outer.end());
    return outerEnd == outer.end();
}

// The run writes into the output folder: never into the folder it is compared with.
bool KeepApart(const fs::path& expect, const fs::path& out, std::string& error) {
    std::error_code ec;
    fs::path expectPlace = fs::canonical(expect, ec);
    fs::path outPlace = fs::weakly_canonical(fs::absolute(out, ec), ec);
    if (ec || !IsWithin(outPlace, expectPlace)) return true;
    return Refuse(error, "--out " + out.string() + " is the expected folder " + expect.string() +
                             " or lies inside it; the run would write among what it is compared with");
}

// The last line a run said, without the player's name before it.
std::string LastMessage(const std::string& said) {
    std::string text = said.substr(0, said.find_last_not_of('\n') + 1);
    text = text.substr(text.find_last_of('\n') + 1);
    const std::string prefix = "korivan-player: ";
    return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
}

ReportHeading HeadingFor(const PlayerOptions& options) {
    return {options.title ? options.title->string() : "the demo title",
            options.scenario ? options.scenario->string() : "its tour", options.check.expect.string()};
}

}  // namespace

int RunCheck(const PlayerOptions& options, std::ostream& out, std::ostream& err) {
    ExpectedRun expected;
    std::string error;
    if (!ReadExpected(options.check.expect, expected, error) || !KeepApart(options.check.expect, options.out, error)) {
        err << "korivan-player: check: " << error << "\n";
        return EXIT_BAD_INPUT;
    }
    std::unique_ptr<OutputFolder> output = OutputFolder::Open(options.out, error);
    // An empty log first: a run that stops before it starts its log leaves no earlier one there.
    if (!output || !output->Write(EVENT_LOG_NAME, "", error)) {
        err << "korivan-player: check: " << error << "\n";
        return EXIT_RUN_FAILED;
    }

    PlayerOptions run = options;
    run.action = PlayerAction::Run;
    run.window = false;
    std::ostringstream runSummary, runSaid;
    std::vector<fs::path> shots;
    int status = RunPlayer(run, runSummary, runSaid, &shots);
    err << runSaid.str();
    if (status != 0 && status != EXIT_RUN_FAILED) return status;

    CheckResult result;
    if (status == EXIT_RUN_FAILED) result.runFailure = LastMessage(runSaid.str());
    for (fs::path& shot : shots) shot = shot.lexically_relative(options.out);
    if (!CompareRuns(expected, shots, *output, options.check, result, error)) {
        err << "korivan-player: check: cannot write the report: " << error << "\n";
        return EXIT_RUN_FAILED;
    }
    std::vector<Difference> differences = Differences(result);
    if (!output->Write(REPORT_NAME, CheckReportHtml(result, differences, HeadingFor(options), options.check), error)) {
        err << "korivan-player: check: cannot write the report: " << error << "\n";
        return EXIT_RUN_FAILED;
    }
    for (const Difference& difference : differences) out << difference.text << "\n";
    const fs::path report = options.out / REPORT_NAME;
    if (differences.empty()) {
        out << "korivan-player check: everything matches: " << Counted(result.shots.size(), "screenshot") << " and "
            << Counted(result.events.actual.size(), "event") << "; the report is " << report.string() << "\n";
        return 0;
    }
    out << "korivan-player check: " << Counted(differences.size(), "difference") << "; the report is " << report.string()
        << "\n";
    return EXIT_RUN_FAILED;
}

}  // namespace player
