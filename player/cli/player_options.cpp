// player_options.cpp: the options as getopt_long reads them (gnu_arguments.h), each then checked
// and set; the run's one operand is the title folder, render's the picture; check takes none.
#include "player/cli/player_options.h"

#include <cctype>
#include <charconv>

#include "platform/base/upper_case.h"
#include "player/cli/gnu_arguments.h"

namespace player {

namespace {

// Options with a short form use its letter; the others count from 256, past every letter.
enum OptionId : int {
    // The value of the short letter itself, so that -h and --help arrive as the same id and need
    // one case only.
    HELP = 'h',
    VERSION = 'V',
    // Apart from OUT, although both are spelled --out: render's names a PNG file, the other a
    // folder.
    RENDER_OUT = 'o',
    // getopt_long returns a short option as its character, at most 255, so these ids cannot clash
    // with a letter. The ones below count on from here, and the code uses them by name only.
    TITLE = 256,
    SCENARIO,
    OUT,
    STRICT,
    WINDOW,
    RECORD,
    FULL_SCREEN,
    SCALE,
    VERBOSE,
    LIST_ROUTINES,
    DISPLAY,
    FONTS,
    WAVE_DEVICES,
    VIDEO,
    WINDOWS_DIR,
    DRIVE,
    ANSWER,
    EXPECT,
    CHANNEL_TOLERANCE,
    PIXEL_TOLERANCE,
    IGNORE_FIELD,
};

// Shared by all three tables below. An option added here also needs a case in ReadSetting: its
// default answers true, so without one the option would be accepted and do nothing.
const std::vector<option> SETTING_OPTIONS = {
    {"display", required_argument, nullptr, DISPLAY},   {"fonts", required_argument, nullptr, FONTS},
    {"wave-devices", required_argument, nullptr, WAVE_DEVICES}, {"video", required_argument, nullptr, VIDEO},
    {"windows-dir", required_argument, nullptr, WINDOWS_DIR},   {"drive", required_argument, nullptr, DRIVE},
    {"answer", required_argument, nullptr, ANSWER},
};

// Appends the shared settings to a table of its own. SETTING_OPTIONS must stay defined above the
// tables built with this, because globals of one source file are initialised in the order they are
// written.
std::vector<option> WithSettings(std::vector<option> options) {
    options.insert(options.end(), SETTING_OPTIONS.begin(), SETTING_OPTIONS.end());
    return options;
}

// Each entry gives the name, whether a value must follow, a null flag so that getopt_long returns
// the id instead of storing it, and the id. A new name can make a shortened form ambiguous that
// worked before: --v already fits verbose, version and video.
const std::vector<option> RUN_OPTIONS = WithSettings({
    {"title", required_argument, nullptr, TITLE},
    {"scenario", required_argument, nullptr, SCENARIO},
    {"out", required_argument, nullptr, OUT},
    {"strict", no_argument, nullptr, STRICT},
    {"window", no_argument, nullptr, WINDOW},
    {"record", required_argument, nullptr, RECORD},
    {"fullscreen", no_argument, nullptr, FULL_SCREEN},
    {"scale", required_argument, nullptr, SCALE},
    {"verbose", no_argument, nullptr, VERBOSE},
    {"list-routines", no_argument, nullptr, LIST_ROUTINES},
    {"help", no_argument, nullptr, HELP},
    {"version", no_argument, nullptr, VERSION},
});
// Neither letter takes a value, so no colon follows them. ReadGnuArguments puts its own colon in
// front.
constexpr std::string_view RUN_SHORT_OPTIONS = "hV";

// Render knows its output file and the machine settings only, so --title or --help is a mistake
// there.
const std::vector<option> RENDER_OPTIONS = WithSettings({{"out", required_argument, nullptr, RENDER_OUT}});
// The colon makes -o take a value, either joined on as in -oOUT.png or as the next word.
constexpr std::string_view RENDER_SHORT_OPTIONS = "o:";

// The ids shared with a run are handled by ReadRunOption, to which ReadCheckOption passes on
// whatever is not its own. The window options, --strict and --version are left out.
const std::vector<option> CHECK_OPTIONS = WithSettings({
    {"expect", required_argument, nullptr, EXPECT},
    {"tolerance-channel", required_argument, nullptr, CHANNEL_TOLERANCE},
    {"tolerance-pixels", required_argument, nullptr, PIXEL_TOLERANCE},
    {"ignore-field", required_argument, nullptr, IGNORE_FIELD},
    {"title", required_argument, nullptr, TITLE},
    {"scenario", required_argument, nullptr, SCENARIO},
    {"out", required_argument, nullptr, OUT},
    {"help", no_argument, nullptr, HELP},
});
constexpr std::string_view CHECK_SHORT_OPTIONS = "h";
// Not korivan-out, so that a check run beside a normal one leaves the normal one's files alone.
constexpr const char* CHECK_OUT = "korivan-check";

// Always false, so that a reader can set the message and return in one expression, as in `return
// settings.display || Fail(...)`.
bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// The shortest value accepted has three characters: a letter, '=' and one character of folder.
// c=/home/me gives drive C with /home/me, while "C=" is refused. Whether the folder exists is not
// looked at here. A letter given twice is added twice, in the order given.
bool ReadDrive(const std::string& value, MachineSettings& settings, std::string& error) {
    // The cast is needed because isalpha is undefined for a negative char, which a byte beyond
    // ASCII can be.
    if (value.size() < 3 || value[1] != '=' || !std::isalpha(static_cast<unsigned char>(value[0])))
        return Fail(error, "--drive takes LETTER=FOLDER, for example C=/home/me/title, not '" + value + "'");
    settings.drives.emplace_back(platform::base::ToUpperAscii(value[0]), std::filesystem::path(value.substr(2)));
    return true;
}

// A machine setting; `handled` says whether `given` was one.
bool ReadSetting(const GivenOption& given, MachineSettings& settings, bool& handled, std::string& error) {
    // Only the default case takes this back, so a known setting with a wrong value answers false
    // with `handled` still true.
    handled = true;
    const std::string& value = given.value;
    switch (given.id) {
        case DISPLAY:
            // The result is stored before it is tested, so after a wrong name the setting no
            // longer holds what an earlier --display gave. The caller stops at that mistake.
            settings.display = DisplayModeNamed(value);
            return settings.display || Fail(error, "--display takes palette, truecolor or 16, not '" + value + "'");
        case FONTS:
            settings.fonts = FontSettingNamed(value);
            return settings.fonts || Fail(error, "--fonts takes standard or large, not '" + value + "'");
        case WAVE_DEVICES:
            // The first use makes the list and "none" empties it again, so A, none, B leaves only
            // B. "none" alone leaves a list that is there but empty, which differs from the option
            // not being given at all.
            if (!settings.waveDevices || value == "none") settings.waveDevices.emplace();
            if (value != "none") settings.waveDevices->push_back(value);
            return true;
        case VIDEO:
            settings.video = YesNoNamed(value);
            return settings.video || Fail(error, "--video takes yes or no, not '" + value + "'");
        case WINDOWS_DIR: settings.windowsDir = std::filesystem::path(value); return true;
        case DRIVE: return ReadDrive(value, settings, error);
        case ANSWER:
            // Compared exactly, so "Yes" is refused. The text itself is stored, and a later
            // --answer replaces an earlier one.
            if (value != "yes" && value != "no" && value != "ok")
                return Fail(error, "--answer takes yes, no or ok, not '" + value + "'");
            settings.answer = value;
            return true;
        default: handled = false; return true;
    }
}

// Takes one option at a time, in the order given, so for an option that holds one value the last
// one wins. It also serves the check command, for the options that command shares with a run.
bool ReadRunOption(const GivenOption& given, PlayerOptions& out, std::string& error) {
    const std::string& value = given.value;
    switch (given.id) {
        // These three only note what to do and the reading goes on, so a mistake later on the line
        // is still reported: --help --scale=9 fails. Of several such options the last decides.
        case HELP: out.action = PlayerAction::Help; return true;
        case VERSION: out.action = PlayerAction::Version; return true;
        case LIST_ROUTINES: out.action = PlayerAction::ListRoutines; return true;
        case TITLE: out.title = std::filesystem::path(value); return true;
        case SCENARIO: out.scenario = std::filesystem::path(value); return true;
        case OUT: out.out = std::filesystem::path(value); return true;
        case STRICT: out.strict = true; return true;
        case WINDOW: out.window = true; return true;
        case RECORD:
            // Recording needs a person at a window, so --record turns the window on by itself, as
            // --fullscreen does below.
            out.window = true;
            out.record = std::filesystem::path(value);
            return true;
        case FULL_SCREEN: out.window = out.fullScreen = true; return true;
        case VERBOSE: out.verbose = true; return true;
        case SCALE:
            if (value != "1" && value != "2" && value != "3")
                return Fail(error, "--scale takes 1, 2 or 3, not '" + value + "'");
            // The test above has left a single digit from 1 to 3, so subtracting '0' gives the
            // number: '3' becomes 3. A spelling such as "02" never gets here.
            out.scale = value[0] - '0';
            return true;
        default: {
            // Not looked at afterwards: apart from the ids above and those ReadCheckOption takes
            // first, the tables hold only machine settings.
            bool handled = false;
            return ReadSetting(given, out.settings, handled, error);
        }
    }
}

// `args` begins after the word render. Options are read first, then the operands are counted, and
// the output file is asked for last, so a line lacking both is told about the picture.
bool ReadRender(const std::vector<std::string_view>& args, PlayerOptions& out, std::string& error) {
    out.action = PlayerAction::Render;
    GnuArguments read;
    if (!ReadGnuArguments(args, RENDER_OPTIONS, RENDER_SHORT_OPTIONS, read, error)) return false;
    for (const GivenOption& given : read.options) {
        // Needed for the call only: every id in the render table other than RENDER_OUT is a
        // machine setting.
        bool handled = false;
        if (given.id == RENDER_OUT) out.renderOut = std::filesystem::path(given.value);
        else if (!ReadSetting(given, out.settings, handled, error)) return false;
    }
    // Names the second operand, since the first is taken to be the picture.
    if (read.operands.size() > 1) return Fail(error, "render: extra operand '" + read.operands[1] + "'");
    if (read.operands.empty()) return Fail(error, "render needs a picture: korivan-player render PICTURE -o OUT.png");
    out.picture = std::filesystem::path(read.operands[0]);
    // Tested on the path rather than on whether the option was seen, so an empty -o '' counts as
    // missing too.
    if (out.renderOut.empty()) return Fail(error, "render needs -o OUT.png");
    return true;
}

// A whole decimal number 0..max.
bool ReadCount(const GivenOption& given, std::string_view name, std::uint64_t max, std::uint64_t& count,
               std::string& error) {
    const std::string& value = given.value;
    // from_chars takes digits only here, with no sign and no leading space, and stops at the first
    // other character. "12x" therefore ends early and is refused, "300" is refused by a max of
    // 255, and "007" is 7. A number too large for 64 bits comes back as a problem. `count` may
    // already be written when the answer is false.
    auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (value.empty() || problem != std::errc() || end != value.data() + value.size() || count > max)
        return Fail(error,
                    "--" + std::string(name) + " takes a number 0.." + std::to_string(max) + ", not '" + value + "'");
    return true;
}

// The check's own ids are tried first and the rest goes to ReadRunOption, which in turn hands on
// the machine settings.
bool ReadCheckOption(const GivenOption& given, PlayerOptions& out, std::string& error) {
    CheckOptions& check = out.check;
    switch (given.id) {
        case EXPECT:
            check.expect = std::filesystem::path(given.value);
            // An empty value is refused here, with its own message; ReadCheck catches the option
            // not being given at all.
            return !given.value.empty() || Fail(error, "--expect takes the folder of an earlier run, not ''");
        case CHANNEL_TOLERANCE: {
            // Read into a 64-bit number first, because ReadCount writes that type and the option
            // is an int. The upper bound is checked before the cast.
            std::uint64_t steps = 0;
            if (!ReadCount(given, "tolerance-channel", MAX_CHANNEL_TOLERANCE, steps, error)) return false;
            check.channelTolerance = static_cast<int>(steps);
            return true;
        }
        // Written straight into the option; the bound allows up to 4294967295 pixels.
        case PIXEL_TOLERANCE: return ReadCount(given, "tolerance-pixels", UINT32_MAX, check.pixelTolerance, error);
        case IGNORE_FIELD:
            if (given.value.empty()) return Fail(error, "--ignore-field takes the name of an event field, such as t");
            // Each use adds a name, so --ignore-field=t --ignore-field=x leaves out both.
            check.ignoredFields.push_back(given.value);
            return true;
        default: return ReadRunOption(given, out, error);
    }
}

bool ReadCheck(const std::vector<std::string_view>& args, PlayerOptions& out, std::string& error) {
    // Set before the options are read, so that --help can still change it; the test after the loop
    // relies on this.
    out.action = PlayerAction::Check;
    // Likewise a default, which --out replaces when it is given.
    out.out = CHECK_OUT;
    GnuArguments read;
    if (!ReadGnuArguments(args, CHECK_OPTIONS, CHECK_SHORT_OPTIONS, read, error)) return false;
    for (const GivenOption& given : read.options) {
        if (!ReadCheckOption(given, out, error)) return false;
    }
    // With --help the line is complete as it is: neither a missing --expect nor an extra operand
    // matters then.
    if (out.action != PlayerAction::Check) return true;
    // A run takes its title folder as an operand, a check does not, so the message points to
    // --title.
    if (!read.operands.empty())
        return Fail(error, "check: extra operand '" + read.operands[0] + "' (a title folder is given as --title=DIR)");
    if (out.check.expect.empty())
        return Fail(error, "check needs the folder to compare with: korivan-player check --expect=DIR");
    return true;
}

}  // namespace

// The command word counts only as the first argument: in "--strict check", check is a title
// folder. A title in a folder called render can be given as ./render or with --title. `out` should
// come in with its defaults, as only what is given gets set, and after a false answer it may be
// partly filled.
bool ParsePlayerOptions(const std::vector<std::string_view>& args, PlayerOptions& out, std::string& error) {
    // The braces build a new list from the second word on, so the command word is never taken for
    // an operand.
    if (!args.empty() && args[0] == "render") return ReadRender({args.begin() + 1, args.end()}, out, error);
    if (!args.empty() && args[0] == "check") return ReadCheck({args.begin() + 1, args.end()}, out, error);
    GnuArguments read;
    if (!ReadGnuArguments(args, RUN_OPTIONS, RUN_SHORT_OPTIONS, read, error)) return false;
    for (const GivenOption& given : read.options) {
        if (!ReadRunOption(given, out, error)) return false;
    }
    // Help, the version and the list of routines need no title, so operands and clashing options
    // are not checked for them.
    if (out.action != PlayerAction::Run) return true;
    // Checked after the loop, so the order of the two options makes no difference.
    if (out.record && out.scenario)
        return Fail(error, "--record records a person playing; it takes no --scenario");
    // The title folder as an operand, as ScummVM and DOSBox take a game's folder.
    for (const std::string& operand : read.operands) {
        // Catches a second folder as well as a folder beside --title: for "A B" the first round
        // sets A and the second refuses B. Repeating --title itself is no mistake; the last one
        // wins.
        if (out.title) return Fail(error, "extra operand '" + operand + "' (the title folder is given already)");
        out.title = std::filesystem::path(operand);
    }
    return true;
}

// The program's name and version make up the first line, and the text ends with a newline, so it
// can be printed as it stands.
std::string PlayerVersionText(std::string_view version) {
    return "korivan-player " + std::string(version) +
           "\nCopyright (C) The KORIVAN developers. Released under the MIT licence.\n";
}

// Laid out as help2man reads it: the NAME line, the usage lines, then each option on one line
// with its description.
std::string PlayerHelpText() {
    // A raw string: quotes, line breaks and the backslash in C:\WINDOWS stand as written, but a
    // closing bracket directly followed by a double quote would end it early. The text starts
    // right after the opening bracket so that no empty line comes before the name. Values named
    // here, such as the folder korivan-check, the scales 1 to 3 and the answers yes, no and ok,
    // are typed by hand and have to be changed together with the code above.
    return R"(korivan-player - plays the Vellum & Quill StarVALE Demo and other titles made for its library

Usage: korivan-player [OPTION]... [DIR]
  or:  korivan-player render PICTURE -o OUT.png [--display=MODE]
  or:  korivan-player check --expect=DIR [OPTION]...
Plays the title in the folder DIR (default: the demo title the player ships with). Headless, as
it does by default, it runs the title's tour (tour.scn in DIR) or a scenario on a virtual clock
and writes the screenshots it takes and the event log events.jsonl into ./korivan-out/; the same
title and scenario give the same files every time. In a window it plays on the real clock.

Options:
      --title=DIR        play the title in DIR (the same as giving DIR)
      --scenario=FILE    run the scenario FILE instead of the title's tour
      --out=DIR          where screenshots and events.jsonl go (default korivan-out)
      --strict           end the run with status 1 at its first error event, saying which
      --window           play in a real window on the real clock, with mouse, keyboard and sound
      --record=FILE      play in a window and write what the person does as the scenario FILE,
                         which replays it headless (--scenario FILE) to the same screen
      --fullscreen       play in a window that starts full screen (F11 leaves it)
      --scale=1|2|3      show each screen pixel as N x N (default: the largest that fits the desktop)
      --verbose          let SDL's and the sound libraries' own start-up messages through
      --list-routines    print every routine the library exports, with its prototype, then exit
  -h, --help             print this help, then exit
  -V, --version          print the version, then exit

Machine settings (the machine the title runs on; a scenario's own win over them):
      --display=palette|truecolor|16   the display (default palette: 256 colours)
      --fonts=standard|large           the system font setting (default standard)
      --wave-devices=NAME|none         a wave-output device by product name, repeated for more
      --video=yes|no                   whether AVI video plays (default yes)
      --windows-dir=DIR                the host folder that is the Windows folder (C:\WINDOWS)
      --drive=X=DIR                    drive X: is the host folder DIR (C: is the current folder)
      --answer=yes|no|ok               the answer every message box gets
The default sound card is one real device, "KORIVAN Wave Output". The title's folder is drive
D:, or the next free letter when --drive takes D:.

In the window: F11 toggles full screen; F12 writes a screenshot into the output folder
(screenshot-001.png, then the next number) and prints its path. Closing the window asks the
title, as the viewer's close box would; Ctrl+C in the terminal ends the run at once.

The render command shows one BMP or GIF file, PICTURE, as a title's DFSB shows it (the library's
full-screen picture: a 640 x 480 screen, black, the picture centred with its palette) and writes
the screen as a PNG; the picture's folder is drive C:. It exits 1, with the library's own
message, when the picture cannot be shown. The machine settings above apply to it too.

Render options:
  -o, --out=OUT.png      the PNG file to write

The check command runs the title's tour or a scenario headless, exactly as a run with --out does,
into its own output folder (default korivan-check), then compares its screenshots and event log
with those an earlier run wrote into DIR: each screenshot pixel for pixel, a screenshot missing
on either side being a difference too, and the event log line by line. It prints one line on
standard output for each difference, then one saying how many there were, and writes report.html
into its output folder: each screenshot expected, actual and with its changed pixels marked, side
by side, and the events that differ among their neighbours; a static page that any browser shows.
It takes --title, --scenario, --out and the machine settings as a run does. It exits 0 when
everything matches, 1 when something differs or the run failed, 2 for a mistake found before
anything runs (the command line, DIR missing or holding no events.jsonl).

Check options:
      --expect=DIR             the output folder of an earlier run to compare with (needed)
      --tolerance-channel=N    a pixel is changed only when a colour channel moved by more than N
                               (0..255, default 0)
      --tolerance-pixels=N     a screenshot still matches with at most N changed pixels (default 0)
      --ignore-field=NAME      leave the field NAME of every event out of the comparison (t, the
                               time, for example); repeat for more

Scenario commands (one a line, # starts a comment; settings come before start):
  display palette|truecolor|16    the display
  fonts standard|large            the system font setting
  video yes|no                    whether AVI video plays
  wave-devices "NAME" ... | none  the wave-output devices
  answer BUTTON [after MS]        queue the next message box's answer (yes, no, ok, cancel,
                                  abort, retry, ignore); after MS: the box is drawn and stays up
                                  MS milliseconds first, as a recorded person read it
  start                           start the Viewer instance on the title and load the library
  second-instance                 a second Viewer instance starts and loads the library
  secondary NAME X Y W H          open a Viewer secondary window
  macro TEXT                      run a Viewer macro in the main window
  macro-in NAME TEXT              run a Viewer macro in the named secondary window
  click X Y | rclick X Y | press X Y | release X Y | move X Y     the mouse, screen coordinates
  rpress X Y | rrelease X Y       the right button pressed, released
  drag X1 Y1 X2 Y2                press, move and release, as a person drags
  click-item TEMPLATE ID | rclick-item TEMPLATE ID    the centre of a control of a template's window
  key NAME                        a key: escape, space, enter, a, f1, alt+tab, ctrl+esc, alt+f4...
  close                           the window's close box: the title is asked, and may ask back
  wait MS                         run for MS milliseconds
  wait-until MS                   run until the machine's clock reads MS milliseconds since boot
  screenshot FILE                 write the screen as a PNG into the output folder
  screenshot-at MS FILE           the same, MS milliseconds later, even while a call holds the
                                  loop (the opening picture's wait during start)
  log NOTE                        a note in the event log
  quit                            end the run

Exit status:
  0    success
  1    a failure while running (no usable font, no window...); under --strict, an error event
  2    a mistake found before anything runs: the command line, a scenario or title file line
       (FILE:LINE), a missing title, scenario or --drive folder
  130  stopped by SIGINT (Ctrl+C); 143 by SIGTERM: the event log is complete to that moment
)";
}

}  // namespace player
