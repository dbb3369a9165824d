// run_preparation.h: what is checked before anything runs, each mistake refused with status 2 and
// a message naming the file on this computer (and its line): the title folder and its title
// file (read and checked as the viewer will read it), the folders the drives stand for, the
// scenario (or the title's tour) and its macros.
#pragma once

#include <filesystem>
#include <string>

#include "player/cli/player_options.h"
#include "player/scenario/scenario.h"

namespace player {

struct PreparedRun {
    std::filesystem::path titleDir;
    std::string caption;       // the title's own, in UTF-8; empty when it has none
    std::string scenarioName;  // for messages
    Scenario scenario;
};

// False with the message of the first mistake.
bool PrepareRun(const PlayerOptions& options, PreparedRun& prepared, std::string& error);

}  // namespace player
