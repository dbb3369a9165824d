// player_options.h: korivan-player's command line, from arguments to what to run, read by GNU's
// conventions (gnu_arguments.h):
//   korivan-player [OPTION]... [DIR]
//   korivan-player render PICTURE -o OUT.png [--display=MODE]
//   korivan-player check --expect=DIR [OPTION]...
// Settings set the machine the title runs on; a scenario's own settings come after them and win.
// Invariants: parsing never touches the file system; the runner checks that files exist.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/machine_config.h"
#include "player/scenario/setting_words.h"
#include "player/check/check_options.h"

namespace player {

enum class PlayerAction { Run, Render, Check, Help, Version, ListRoutines };

// The machine settings a person can give on the command line; unset ones keep the defaults.
struct MachineSettings {
    std::optional<platform::DisplayMode> display;
    std::optional<platform::FontSetting> fonts;
    std::optional<std::vector<std::string>> waveDevices;  // an empty list: none
    std::optional<bool> video;
    std::optional<std::filesystem::path> windowsDir;      // host folder for C:\WINDOWS
    std::vector<std::pair<char, std::filesystem::path>> drives;
    std::optional<std::string> answer;                    // yes | no | ok
};

struct PlayerOptions {
    PlayerAction action = PlayerAction::Run;
    std::optional<std::filesystem::path> title;     // a title folder; else the embedded demo title
    std::optional<std::filesystem::path> scenario;  // else the title's tour
    std::filesystem::path out = "korivan-out";
    bool strict = false;  // any error event ends the run with status 1
    bool window = false;
    std::optional<std::filesystem::path> record;  // the scenario file a window run writes (implies window)
    bool fullScreen = false;    // the window starts full screen (--fullscreen, which implies --window)
    std::optional<int> scale;   // the window's; else the largest that fits the desktop
    bool verbose = false;       // SDL's and its libraries' own messages reach the terminal
    MachineSettings settings;
    std::filesystem::path picture;  // render: the BMP or GIF file
    std::filesystem::path renderOut;
    CheckOptions check;
};

// Reads argv[1..]; false with a one-line message in `error` for a mistake, in getopt's words
// for what getopt finds ("unrecognized option '--bogus'").
bool ParsePlayerOptions(const std::vector<std::string_view>& args, PlayerOptions& out, std::string& error);

// The text of --help: every option and every scenario command.
std::string PlayerHelpText();
// The text of --version: the version line, then the copyright and licence line.
std::string PlayerVersionText(std::string_view version);

}  // namespace player
