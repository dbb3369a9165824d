// check_report.h: report.html, the page a check leaves in its output folder: a summary at the top
// (what ran, against what, and every difference, one a line), then every screenshot expected,
// actual and with its changed pixels marked, side by side, then the events that differ among a
// few of their neighbours. A static page: no script, nothing fetched from the network, every
// picture a relative link into the same folder, so the folder can be moved or sent whole. All
// text from outside (the log, file names, paths) is escaped for HTML, and the page's content
// security policy lets no script run and nothing load but its pictures, should any slip through.
#pragma once

#include <string>
#include <vector>

#include "player/check/check_options.h"
#include "player/check/check_result.h"
#include "player/run/output_folder.h"

namespace player {

// Lines of the log shown on each side of a difference.
constexpr std::size_t CONTEXT_LINES = 3;

struct ReportHeading {
    std::string title;     // the title folder, as the run's summary names it
    std::string scenario;  // the scenario, likewise
    std::string expected;  // the expected folder
};

// The page's text; each difference of the summary links to where the page shows it.
std::string CheckReportHtml(const CheckResult& result, const std::vector<Difference>& differences,
                            const ReportHeading& heading, const CheckOptions& options);

}  // namespace player
