// main.cpp: korivan-player's command line: a run of a title (the default), `render`, `check`,
// --help, --version, --list-routines. Mistakes on the command line exit with status 2, like a scenario's.
#include <iostream>
#include <string_view>
#include <vector>

#include "player/check/check_run.h"
#include "player/cli/player_options.h"
#include "player/cli/routine_list.h"
#include "player/render/picture_render.h"
#include "player/run/player_run.h"
#include "player/run/stop_signals.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    player::PlayerOptions options;
    std::string error;
    if (!player::ParsePlayerOptions(args, options, error)) {
        std::cerr << "korivan-player: " << error << "\nTry 'korivan-player --help' for more information.\n";
        return 2;
    }
    switch (options.action) {
        case player::PlayerAction::Help: std::cout << player::PlayerHelpText(); return 0;
        case player::PlayerAction::Version: std::cout << player::PlayerVersionText(KORIVAN_VERSION); return 0;
        case player::PlayerAction::ListRoutines: std::cout << player::RoutineListText(); return 0;
        case player::PlayerAction::Render: {
            std::string message;
            int status = player::RenderPicture(options.picture, options.renderOut,
                                               options.settings.display.value_or(platform::DisplayMode::Palette256),
                                               message);
            if (status != 0) std::cerr << "korivan-player: " << message << "\n";
            return status;
        }
        case player::PlayerAction::Check: player::CatchStopSignals(); return player::RunCheck(options, std::cout, std::cerr);
        case player::PlayerAction::Run: break;
    }
    player::CatchStopSignals();
    return player::RunPlayer(options, std::cout, std::cerr);
}
