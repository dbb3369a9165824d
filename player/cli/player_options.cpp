// player_options.cpp: reading the options one by one; each takes its value from the next argument.
#include "player/cli/player_options.h"

#include <cctype>

#include "platform/base/upper_case.h"

namespace player {

std::optional<platform::DisplayMode> DisplayModeNamed(std::string_view word) {
    if (word == "palette") return platform::DisplayMode::Palette256;
    if (word == "truecolor") return platform::DisplayMode::TrueColor;
    if (word == "16") return platform::DisplayMode::Colors16;
    return std::nullopt;
}

std::optional<platform::FontSetting> FontSettingNamed(std::string_view word) {
    if (word == "standard") return platform::FontSetting::Standard;
    if (word == "large") return platform::FontSetting::Large;
    return std::nullopt;
}

std::optional<bool> YesNoNamed(std::string_view word) {
    if (word == "yes") return true;
    if (word == "no") return false;
    return std::nullopt;
}

namespace {

class ArgumentReader {
public:
    ArgumentReader(const std::vector<std::string_view>& args, std::string& error) : m_args(args), m_error(error) {}

    bool More() const { return m_next < m_args.size(); }
    std::string_view Take() { return m_args[m_next++]; }
    bool Value(std::string_view option, std::string_view& value) {
        if (!More()) return Fail(std::string(option) + " needs a value");
        value = Take();
        return true;
    }
    bool Fail(std::string message) {
        m_error = std::move(message);
        return false;
    }

private:
    const std::vector<std::string_view>& m_args;
    std::size_t m_next = 0;
    std::string& m_error;
};

bool ReadDrive(std::string_view value, MachineSettings& settings, ArgumentReader& in) {
    if (value.size() < 3 || value[1] != '=' || !std::isalpha(static_cast<unsigned char>(value[0])))
        return in.Fail("--drive takes LETTER=FOLDER, for example C=/home/me/title, not '" + std::string(value) + "'");
    settings.drives.emplace_back(platform::base::ToUpperAscii(value[0]),
                                 std::filesystem::path(value.substr(2)));
    return true;
}

// A machine setting; `handled` says whether `option` was one.
bool ReadSetting(std::string_view option, ArgumentReader& in, MachineSettings& settings, bool& handled) {
    handled = true;
    std::string_view value;
    if (option == "--display") {
        if (!in.Value(option, value)) return false;
        settings.display = DisplayModeNamed(value);
        if (!settings.display) return in.Fail("--display takes palette, truecolor or 16, not '" + std::string(value) + "'");
    } else if (option == "--fonts") {
        if (!in.Value(option, value)) return false;
        settings.fonts = FontSettingNamed(value);
        if (!settings.fonts) return in.Fail("--fonts takes standard or large, not '" + std::string(value) + "'");
    } else if (option == "--wave-devices") {
        if (!in.Value(option, value)) return false;
        if (!settings.waveDevices || value == "none") settings.waveDevices.emplace();
        if (value != "none") settings.waveDevices->emplace_back(value);
    } else if (option == "--video") {
        if (!in.Value(option, value)) return false;
        settings.video = YesNoNamed(value);
        if (!settings.video) return in.Fail("--video takes yes or no, not '" + std::string(value) + "'");
    } else if (option == "--windows-dir") {
        if (!in.Value(option, value)) return false;
        settings.windowsDir = std::filesystem::path(value);
    } else if (option == "--drive") {
        return in.Value(option, value) && ReadDrive(value, settings, in);
    } else if (option == "--answer") {
        if (!in.Value(option, value)) return false;
        if (value != "yes" && value != "no" && value != "ok")
            return in.Fail("--answer takes yes, no or ok, not '" + std::string(value) + "'");
        settings.answer = std::string(value);
    } else {
        handled = false;
    }
    return true;
}

bool ReadRender(ArgumentReader& in, PlayerOptions& out) {
    out.action = PlayerAction::Render;
    while (in.More()) {
        std::string_view argument = in.Take();
        std::string_view value;
        bool handled = false;
        if (argument == "-o" || argument == "--out") {
            if (!in.Value(argument, value)) return false;
            out.renderOut = std::filesystem::path(value);
        } else if (!ReadSetting(argument, in, out.settings, handled)) {
            return false;
        } else if (handled) {
            continue;
        } else if (!argument.empty() && argument[0] != '-' && out.picture.empty()) {
            out.picture = std::filesystem::path(argument);
        } else {
            return in.Fail("render: unknown argument '" + std::string(argument) + "'");
        }
    }
    if (out.picture.empty()) return in.Fail("render needs a picture: korivan-player render PICTURE -o OUT.png");
    if (out.renderOut.empty()) return in.Fail("render needs -o OUT.png");
    return true;
}

}  // namespace

bool ParsePlayerOptions(const std::vector<std::string_view>& args, PlayerOptions& out, std::string& error) {
    ArgumentReader in(args, error);
    if (in.More() && args[0] == "render") {
        in.Take();
        return ReadRender(in, out);
    }
    while (in.More()) {
        std::string_view option = in.Take();
        std::string_view value;
        bool handled = false;
        if (option == "--help" || option == "-h") {
            out.action = PlayerAction::Help;
            return true;
        } else if (option == "--version") {
            out.action = PlayerAction::Version;
            return true;
        } else if (option == "--title") {
            if (!in.Value(option, value)) return false;
            out.title = std::filesystem::path(value);
        } else if (option == "--scenario") {
            if (!in.Value(option, value)) return false;
            out.scenario = std::filesystem::path(value);
        } else if (option == "--out") {
            if (!in.Value(option, value)) return false;
            out.out = std::filesystem::path(value);
        } else if (option == "--window") {
            out.window = true;
        } else if (option == "--scale") {
            if (!in.Value(option, value)) return false;
            if (value != "1" && value != "2" && value != "3")
                return in.Fail("--scale takes 1, 2 or 3, not '" + std::string(value) + "'");
            out.scale = value[0] - '0';
        } else if (!ReadSetting(option, in, out.settings, handled)) {
            return false;
        } else if (!handled) {
            return in.Fail("unknown option '" + std::string(option) + "' (korivan-player --help lists them)");
        }
    }
    return true;
}

std::string PlayerHelpText() {
    return R"(korivan-player: runs the Vellum & Quill StarVALE Demo, or another title made for its library.

usage:
  korivan-player [--title DIR] [--scenario FILE] [--out DIR] [--window] [--scale N] [settings]
  korivan-player render PICTURE -o OUT.png [--display MODE]

Without arguments: the embedded demo title, headless, through its own tour; screenshots and
events.jsonl go into ./korivan-out/.

options:
  --title DIR          run the title in DIR instead of the embedded demo title
  --scenario FILE      run the scenario FILE instead of the title's tour
  --out DIR            where screenshots and events.jsonl go (default korivan-out)
  --window             a real window on the real clock, with mouse, keyboard and sound
  --scale 1|2|3        window mode: each screen pixel as N x N (default 2); F11: full screen
  --help               this text
  --version            the version

settings (the machine the title runs on):
  --display palette|truecolor|16   the display (default palette: 256 colours)
  --fonts standard|large           the system font setting (default standard)
  --wave-devices NAME|none         a wave-output device by product name; repeat for more
                                   (default: one real device, "KORIVAN Wave Output")
  --video yes|no                   whether AVI video plays (default yes)
  --windows-dir DIR                the host folder that is the Windows folder (default C:\WINDOWS)
  --drive C=DIR                    a DOS drive letter and the host folder it stands for
                                   (default: C: is the folder the player runs in; the title's
                                   folder is D:, or the next free letter)
  --answer yes|no|ok               the answer every message box gets

render: shows one BMP or GIF file as a title's DFSB shows it (the library's full-screen picture:
a 640 x 480 screen, black, the picture centred with its palette) and writes the screen as a PNG;
the picture's folder is drive C:. Exit status 1, with the library's own message, when the
picture cannot be shown.

scenario commands (one a line, # starts a comment; settings come before start):
  display palette|truecolor|16    fonts standard|large    video yes|no
  wave-devices "NAME" ... | none  answer yes|no|ok (queues the next message box's answer)
  start                           start the Viewer instance on the title and load the library
  second-instance                 a second Viewer instance starts and loads the library
  secondary NAME X Y W H          open a Viewer secondary window
  macro TEXT                      run a Viewer macro in the main window
  macro-in NAME TEXT              run a Viewer macro in the named secondary window
  click X Y | rclick X Y | press X Y | release X Y | move X Y     the mouse, screen coordinates
  drag X1 Y1 X2 Y2                press, move and release, as a person drags
  click-item TEMPLATE ID | rclick-item TEMPLATE ID    the centre of a control of a template's window
  key NAME                        a key: escape, space, enter, a, f1, alt+tab, ctrl+esc, alt+f4...
  wait MS                         run for MS milliseconds
  screenshot FILE                 write the screen as a PNG into the output folder
  screenshot-at MS FILE           the same, MS milliseconds later, even while a call holds the
                                  loop (the opening picture's wait during start)
  log NOTE                        a note in the event log
  quit                            end the run

exit status: 0 success, 1 a failure while running, 2 a mistake in the command line or scenario.
)";
}

}  // namespace player
