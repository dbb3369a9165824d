// line_alignment.h: two lists of lines lined up as diff lines them up: the longest run of lines
// both share kept in order, the rest taken away from the first or added by the second. Lines
// the two share at the start and at the end are matched first; the part between is aligned
// exactly while it stays under MAX_ALIGNED_CELLS pairs of lines, and beyond that line against
// line (a log that changed almost everywhere gains nothing from a finer alignment).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace player {

constexpr std::size_t MAX_ALIGNED_CELLS = std::size_t{4} << 20;

enum class LineChange { Same, Removed, Added };

struct LineStep {
    LineChange change;
    std::size_t first;   // the line's index in the first list (Same, Removed)
    std::size_t second;  // and in the second (Same, Added)
};

// Every line of both lists once, in order: Same for a pair, Removed for a line of `first` only,
// Added for a line of `second` only; where lines were replaced, the removed come before the added.
std::vector<LineStep> AlignLines(const std::vector<std::string>& first, const std::vector<std::string>& second);

}  // namespace player
