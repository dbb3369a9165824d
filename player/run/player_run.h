// player_run.h: a whole run of korivan-player on a title: the scenario read and checked, the
// output folder made, the stage opened (headless or a window), the scenario carried out, and a
// short summary. Exit statuses: 0 success; 1 a failure while running (a window that was not
// there, a file that could not be written, no window could be opened) or, under --strict, an
// error event; 2 a mistake found before anything ran (run_preparation.h), said as file:line;
// 128 + the signal when SIGINT or SIGTERM ended the run.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "player/cli/player_options.h"

namespace player {

constexpr int EXIT_RUN_FAILED = 1;
constexpr int EXIT_BAD_INPUT = 2;

// `screenshots`, when given, gets the path of every screenshot the run wrote, in the order taken,
// even when the run failed part way.
int RunPlayer(const PlayerOptions& options, std::ostream& out, std::ostream& err,
              std::vector<std::filesystem::path>* screenshots = nullptr);

}  // namespace player
