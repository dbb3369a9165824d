// check_result.h: what a check found, screenshot by screenshot and in the event log, and the
// differences said one a line, as the command prints them and the report's summary lists them.
// Elsewhere: finding it (run_comparison.h), showing it (check_report.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "player/check/line_alignment.h"
#include "player/check/pixel_comparison.h"

namespace player {

enum class ShotState {
    Same,         // no pixel changed beyond the tolerances
    Differs,      // more changed pixels than --tolerance-pixels lets through
    SizeDiffers,  // not even the same size
    NotTaken,     // expected, but the run took no such screenshot
    NotExpected,  // the run took it, the expected folder has none of that name
    Unreadable,   // one side cannot be read as a PNG
};

struct ShotCheck {
    std::filesystem::path name;  // relative to both output folders
    ShotState state = ShotState::Same;
    PixelComparison pixels;  // Same, Differs
    int expectedWidth = 0, expectedHeight = 0;
    int actualWidth = 0, actualHeight = 0;  // SizeDiffers
    std::string problem;                    // Unreadable: which side, and why
    bool hasExpected = false;               // the report shows the expected picture (copied beside it)
    bool hasActual = false;                 // the run's own
    bool hasDifference = false;             // and the difference picture it wrote
};

struct EventCheck {
    std::vector<std::string> expected;  // the lines as written, without their newlines
    std::vector<std::string> actual;
    std::vector<LineStep> steps;  // aligned with the ignored fields left out
    std::string problem;          // the run's log could not be read
};

struct CheckResult {
    std::vector<ShotCheck> shots;  // in the order the run took them, then those it did not take
    EventCheck events;
    std::string runFailure;  // why the run stopped before its end, when it did
};

// "1 pixel", "2 pixels": a count and its noun, as every line of the check words it.
std::string Counted(std::uint64_t count, const std::string& noun);

// How a screenshot differs ("1 pixel changed (...)"), without its name; "" when it does not.
std::string ShotDifference(const ShotCheck& shot);

enum class DifferenceOf { Run, Screenshot, Events };

struct Difference {
    DifferenceOf of;
    std::size_t shot = 0;  // Screenshot: its index in CheckResult::shots
    std::string text;      // the line
};

// One line a difference: "stars.png: 1 pixel changed (the first at 10, 20; ...)",
// "events.jsonl:57: expected ... ; the run logged ... (its line 57)"; none when all match.
std::vector<Difference> Differences(const CheckResult& result);

}  // namespace player
