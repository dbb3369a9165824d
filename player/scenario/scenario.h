// scenario.h: the player's scenario language, from text to commands.
// One command a line; blank lines and lines whose first non-blank character is '#' are skipped,
// and a ' #' after the words of a command starts a comment, except for the commands whose text
// runs to the end of the line (macro, macro-in, log), which take the line whole. Settings
// (display, fonts, wave-devices, video) come first, before `start` and every other command that
// runs the machine (log, wait, quit); `answer` may come anywhere.
// Invariants: a scenario is checked whole before anything runs: every error is found here, with
// its file and line, except what only running can tell (a window that is not there).
// Elsewhere: carrying the commands out (scenario_runner).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/title/text_file_error.h"

namespace player {

// The run's event log, in the output folder beside the screenshots; no screenshot takes its name.
constexpr const char* EVENT_LOG_NAME = "events.jsonl";

enum class CommandKind {
    Display,         // text: palette | truecolor | 16
    Fonts,           // text: standard | large
    WaveDevices,     // texts: product names (empty for none)
    Video,           // flag
    Answer,          // text: yes | no | ok | cancel | abort | retry | ignore; numbers: none, or the ms the box stays up
    Start,
    SecondInstance,
    Secondary,       // text: name; numbers: x y w h
    Macro,           // text: the macro
    MacroIn,         // texts: window name, macro
    Click,           // numbers: x y
    RightClick,      // numbers: x y
    Press,           // numbers: x y
    Release,         // numbers: x y
    RightPress,      // numbers: x y
    RightRelease,    // numbers: x y
    Move,            // numbers: x y
    Drag,            // numbers: x1 y1 x2 y2
    ClickItem,       // numbers: template id
    RightClickItem,  // numbers: template id
    Key,             // text: key name
    Close,           // the player's window closed by its close box
    Wait,            // numbers: milliseconds
    WaitUntil,       // numbers: the machine clock's milliseconds since it booted
    Screenshot,      // text: file
    ScreenshotAt,    // numbers: milliseconds from now; text: file
    Log,             // text: note
    Quit,
};

struct ScenarioCommand {
    CommandKind kind = CommandKind::Quit;
    int line = 0;
    std::vector<std::int64_t> numbers;
    std::vector<std::string> texts;
    bool flag = false;
};

struct Scenario {
    std::vector<ScenarioCommand> commands;
};

// A setting of the machine (display, fonts, wave devices, video): it must come before start.
bool IsSetting(CommandKind kind);
// A command that acts on the viewer instance, so needs start first: all but the settings and the
// few that run on the machine alone.
bool NeedsStart(CommandKind kind);

// Parses `text`, read from `file` (used in messages only). `isKeyName` says which key names exist.
bool ParseScenario(std::string_view text, std::string_view file, bool (*isKeyName)(std::string_view),
                   Scenario& out, viewer::TextFileError& error);

}  // namespace player
