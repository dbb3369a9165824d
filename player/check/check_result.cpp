// check_result.cpp: the wording of each kind of difference. Event lines removed then added at the
// same place are said as changed lines, pairwise, so that a changed event takes one line.
#include "player/check/check_result.h"

#include "player/scenario/scenario.h"

namespace player {

namespace {

std::string Size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

}  // namespace

std::string Counted(std::uint64_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string ShotDifference(const ShotCheck& shot) {
    switch (shot.state) {
        case ShotState::Same: return "";
        case ShotState::Differs:
            return Counted(shot.pixels.changedPixels, "pixel") + " changed (the first at " +
                   std::to_string(shot.pixels.firstX) + ", " + std::to_string(shot.pixels.firstY) +
                   "; a channel moved by up to " + std::to_string(shot.pixels.largestStep) + ")";
        case ShotState::SizeDiffers:
            return Size(shot.expectedWidth, shot.expectedHeight) + " expected, the run's is " +
                   Size(shot.actualWidth, shot.actualHeight);
        case ShotState::NotTaken: return "expected, but the run took no such screenshot";
        case ShotState::NotExpected: return "the run took it, but none of that name is expected";
        case ShotState::Unreadable: return shot.problem;
    }
    return "";
}

namespace {

Difference EventDifference(std::string text) { return {DifferenceOf::Events, 0, std::move(text)}; }

std::string ExpectedLine(std::size_t index) {
    return std::string(EVENT_LOG_NAME) + ":" + std::to_string(index + 1) + ": ";
}

void AddEventLines(const EventCheck& events, std::vector<Difference>& lines) {
    const std::vector<LineStep>& steps = events.steps;
    for (std::size_t k = 0; k < steps.size();) {
        if (steps[k].change == LineChange::Same) {
            ++k;
            continue;
        }
        std::size_t removedEnd = k;
        while (removedEnd < steps.size() && steps[removedEnd].change == LineChange::Removed) ++removedEnd;
        std::size_t addedEnd = removedEnd;
        while (addedEnd < steps.size() && steps[addedEnd].change == LineChange::Added) ++addedEnd;
        std::size_t removed = removedEnd - k, added = addedEnd - removedEnd;
        for (std::size_t p = 0; p < std::max(removed, added); ++p) {
            if (p < removed && p < added) {
                const LineStep& was = steps[k + p];
                const LineStep& now = steps[removedEnd + p];
                lines.push_back(EventDifference(ExpectedLine(was.first) + "expected " + events.expected[was.first] +
                                                " ; the run logged " + events.actual[now.second] + " (its line " +
                                                std::to_string(now.second + 1) + ")"));
            } else if (p < removed) {
                const LineStep& was = steps[k + p];
                lines.push_back(EventDifference(ExpectedLine(was.first) + "expected " + events.expected[was.first] +
                                                " ; the run did not log it"));
            } else {
                const LineStep& now = steps[removedEnd + p];
                lines.push_back(EventDifference(std::string(EVENT_LOG_NAME) + ": the run logged " +
                                                events.actual[now.second] + " (its line " +
                                                std::to_string(now.second + 1) + "), which is not expected"));
            }
        }
        k = addedEnd;
    }
}

}  // namespace

std::vector<Difference> Differences(const CheckResult& result) {
    std::vector<Difference> lines;
    if (!result.runFailure.empty())
        lines.push_back({DifferenceOf::Run, 0, "the run stopped before its end: " + result.runFailure});
    for (std::size_t i = 0; i < result.shots.size(); ++i) {
        const ShotCheck& shot = result.shots[i];
        if (std::string difference = ShotDifference(shot); !difference.empty())
            lines.push_back({DifferenceOf::Screenshot, i, shot.name.generic_string() + ": " + difference});
    }
    if (!result.events.problem.empty())
        lines.push_back(EventDifference(std::string(EVENT_LOG_NAME) + ": " + result.events.problem));
    AddEventLines(result.events, lines);
    return lines;
}

}  // namespace player
