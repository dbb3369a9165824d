// check_run.h: `korivan-player check --expect=DIR`: the title's tour (or --scenario) run headless
// exactly as a run with --out runs it, into the check's own output folder, then compared with
// what an earlier run left in DIR (run_comparison.h), the differences printed one a line on
// standard output with a last line saying how many, and report.html written beside the run's
// files (check_report.h). Exit statuses, as the player's (player_run.h): 0 everything matches;
// 1 something differs, the run failed part way (still compared, as far as it went), or the report
// could not be written; 2 a mistake before anything runs: the command line, DIR missing or holding
// no readable events.jsonl, an output folder that is DIR or lies inside it, or what a run refuses.
#pragma once

#include <iosfwd>

#include "player/cli/player_options.h"

namespace player {

int RunCheck(const PlayerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace player
