// scenario_fuzz.cpp: any bytes as a scenario, parsed by ParseScenario with the player's key names:
// no fault, no sanitizer report; a refusal names the file and a line of it and says why; a
// scenario taken holds what its runner relies on: commands in line order, settings before
// everything that runs the machine, start once and before what needs it, and each command with
// the numbers (in range) and texts its kind carries (scenario.h).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "player/input/key_names.h"
#include "player/scenario/scenario.h"

namespace {

using player::CommandKind;

constexpr std::int64_t COORD_MIN = -32768;
constexpr std::int64_t COORD_MAX = 32767;
constexpr std::int64_t DAY_MS = 24LL * 60 * 60 * 1000;
constexpr std::size_t ANY = SIZE_MAX;

// What a command of each kind carries: how many numbers (fewest, most; each in low..high) and texts.
struct Shape {
    CommandKind kind;
    std::size_t fewestNumbers;
    std::size_t mostNumbers;
    std::int64_t low;
    std::int64_t high;
    std::size_t texts;
};
constexpr Shape SHAPES[] = {
    {CommandKind::Display, 0, 0, 0, 0, 1},
    {CommandKind::Fonts, 0, 0, 0, 0, 1},
    {CommandKind::WaveDevices, 0, 0, 0, 0, ANY},
    {CommandKind::Video, 0, 0, 0, 0, 0},
    {CommandKind::Answer, 0, 1, 1, DAY_MS, 1},
    {CommandKind::Start, 0, 0, 0, 0, 0},
    {CommandKind::SecondInstance, 0, 0, 0, 0, 0},
    {CommandKind::Secondary, 4, 4, COORD_MIN, COORD_MAX, 1},
    {CommandKind::Macro, 0, 0, 0, 0, 1},
    {CommandKind::MacroIn, 0, 0, 0, 0, 2},
    {CommandKind::Click, 2, 2, COORD_MIN, COORD_MAX, 0},
    {CommandKind::RightClick, 2, 2, COORD_MIN, COORD_MAX, 0},
    {CommandKind::Press, 2, 2, COORD_MIN, COORD_MAX, 0},
    {CommandKind::Release, 2, 2, COORD_MIN, COORD_MAX, 0},
    {CommandKind::RightPress, 2, 2, COORD_MIN, COORD_MAX, 0},
    {CommandKind::RightRelease, 2, 2, COORD_MIN, COORD_MAX, 0},
    {CommandKind::Move, 2, 2, COORD_MIN, COORD_MAX, 0},
    {CommandKind::Drag, 4, 4, COORD_MIN, COORD_MAX, 0},
    {CommandKind::ClickItem, 2, 2, 0, 65535, 0},
    {CommandKind::RightClickItem, 2, 2, 0, 65535, 0},
    {CommandKind::Key, 0, 0, 0, 0, 1},
    {CommandKind::Close, 0, 0, 0, 0, 0},
    {CommandKind::Wait, 1, 1, 0, DAY_MS, 0},
    {CommandKind::WaitUntil, 1, 1, 0, DAY_MS, 0},
    {CommandKind::Screenshot, 0, 0, 0, 0, 1},
    {CommandKind::ScreenshotAt, 1, 1, 0, DAY_MS, 1},
    {CommandKind::Log, 0, 0, 0, 0, 1},
    {CommandKind::Quit, 0, 0, 0, 0, 0},
};

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void CheckShape(const player::ScenarioCommand& command) {
    const Shape* shape = std::find_if(std::begin(SHAPES), std::end(SHAPES),
                                      [&](const Shape& s) { return s.kind == command.kind; });
    if (shape == std::end(SHAPES)) Fail("a command of no known kind");
    auto outside = [&](std::int64_t n) { return n < shape->low || n > shape->high; };
    if (command.numbers.size() < shape->fewestNumbers || command.numbers.size() > shape->mostNumbers ||
        std::any_of(command.numbers.begin(), command.numbers.end(), outside) ||
        (shape->texts != ANY && command.texts.size() != shape->texts))
        Fail("a command does not carry the numbers and texts of its kind");
    if (command.kind == CommandKind::Key && !player::IsKeyName(command.texts[0])) Fail("an unknown key was taken");
}

void CheckScenario(const player::Scenario& scenario, int lines) {
    int lastLine = 0;
    bool started = false;
    bool running = false;
    for (const player::ScenarioCommand& command : scenario.commands) {
        if (command.line <= lastLine || command.line > lines) Fail("commands are not in line order");
        lastLine = command.line;
        if (player::IsSetting(command.kind) && running) Fail("a setting was taken after the machine runs");
        if (!player::IsSetting(command.kind) && command.kind != CommandKind::Answer) running = true;
        if (player::NeedsStart(command.kind) && !started) Fail("a command was taken before start");
        if (command.kind == CommandKind::Start && started) Fail("a second start was taken");
        started = started || command.kind == CommandKind::Start;
        CheckShape(command);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    player::Scenario scenario;
    viewer::TextFileError error;
    if (player::ParseScenario(text, "FUZZ.SCN", player::IsKeyName, scenario, error)) {
        CheckScenario(scenario, lines);
    } else if (error.file != "FUZZ.SCN" || error.line < 1 || error.line > lines || error.message.empty()) {
        Fail("a refusal does not name the file, a line of it and why");
    }
    return 0;
}
