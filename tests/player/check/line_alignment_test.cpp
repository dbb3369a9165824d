// line_alignment_test.cpp: two logs lined up as diff lines them up, so that one event inserted
// or lost is one difference, not every line after it; and logs too different to align finely
// are still lined up, line against line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/check/line_alignment.h"

namespace {

using player::AlignLines;
using player::LineChange;
using player::LineStep;

// The alignment written as a string: '=' a shared line, '-' one of the first only, '+' of the second only.
std::string Script(const std::vector<LineStep>& steps) {
    std::string script;
    for (const LineStep& step : steps)
        script += step.change == LineChange::Same ? '=' : step.change == LineChange::Removed ? '-' : '+';
    return script;
}

std::vector<std::string> Split(const std::string& letters) {
    std::vector<std::string> lines;
    for (char c : letters) lines.emplace_back(1, c);
    return lines;
}

TEST(LineAlignment, KeepsTheLongestSharedRunAndSaysTheRest) {
    const struct {
        const char* name;
        const char* first;
        const char* second;
        const char* script;
    } cases[] = {
        {"both empty", "", "", ""},
        {"the first empty", "", "ab", "++"},
        {"the second empty", "ab", "", "--"},
        {"the same", "abc", "abc", "==="},
        {"one line inserted", "abcd", "abXcd", "==+=="},
        {"one line lost", "abXcd", "abcd", "==-=="},
        {"one line replaced", "abcd", "abXd", "==-+="},
        {"two replaced, removed before added", "abcde", "aXYde", "=--++=="},
        {"at the start and the end", "Xabc", "abcY", "-===+"},
        {"a line moved", "abcd", "bcad", "-==+="},
        {"nothing shared", "abc", "xyz", "---+++"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> first = Split(row.first), second = Split(row.second);
        std::vector<LineStep> steps = AlignLines(first, second);
        EXPECT_EQ(Script(steps), row.script);
        // Every line once, in order, each pair of shared lines equal.
        std::size_t nextFirst = 0, nextSecond = 0;
        for (const LineStep& step : steps) {
            if (step.change != LineChange::Added) {
                EXPECT_EQ(step.first, nextFirst++);
            }
            if (step.change != LineChange::Removed) {
                EXPECT_EQ(step.second, nextSecond++);
            }
            if (step.change == LineChange::Same) {
                EXPECT_EQ(first[step.first], second[step.second]);
            }
        }
        EXPECT_EQ(nextFirst, first.size());
        EXPECT_EQ(nextSecond, second.size());
    }
}

// Past MAX_ALIGNED_CELLS pairs of differing middle lines: line against line, one step a line
// (shared lines still matched where they stand at the same place).
TEST(LineAlignment, LogsTooDifferentToAlignAreLinedUpLineAgainstLine) {
    const std::size_t count = 2100;  // 2100 x 2100 lines: past the table's cells
    ASSERT_GT(count * count, player::MAX_ALIGNED_CELLS);
    std::vector<std::string> first, second;
    for (std::size_t i = 0; i < count; ++i) {
        first.push_back("a" + std::to_string(i));
        second.push_back(i == 1000 ? "a1000" : "b" + std::to_string(i));
    }
    std::vector<LineStep> steps = AlignLines(first, second);
    ASSERT_EQ(steps.size(), 2 * count - 1);
    EXPECT_EQ(steps[0].change, LineChange::Removed);
    EXPECT_EQ(steps[1].change, LineChange::Added);
    EXPECT_EQ(steps[2000].change, LineChange::Same);
    EXPECT_EQ(steps[2000].first, 1000u);
}

}  // namespace
