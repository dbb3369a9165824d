// line_alignment.cpp: the longest common subsequence by the classic table, filled from the end so
// that the walk from the start reads it directly; one 32-bit cell a pair of middle lines.
#include "player/check/line_alignment.h"

#include <algorithm>
#include <cstdint>

namespace player {

namespace {

// A half-open range of line indexes, begin included and end not. Size() subtracts unsigned
// numbers, so begin must never pass end.
struct Span {
    std::size_t begin;
    std::size_t end;
    std::size_t Size() const { return end - begin; }
};

// For a = x, y and b = y, z the table gives common[1][0] = 1 and common[0][1] = 0, so the walk
// removes x, keeps y and adds z.
void AlignExactly(const std::vector<std::string>& a, const std::vector<std::string>& b, Span sa, Span sb,
                  std::vector<LineStep>& steps) {
    const std::size_t rows = sa.Size(), columns = sb.Size(), width = columns + 1;
    // The extra row and column stay zero, so the cells below and to the right can be read at the
    // edges too.
    std::vector<std::uint32_t> common((rows + 1) * width, 0);  // common[i][j]: of a[i..], b[j..]
    for (std::size_t i = rows; i-- > 0;) {
        for (std::size_t j = columns; j-- > 0;) {
            common[i * width + j] = a[sa.begin + i] == b[sb.begin + j]
                                        ? common[(i + 1) * width + j + 1] + 1
                                        : std::max(common[(i + 1) * width + j], common[i * width + j + 1]);
        }
    }
    std::size_t i = 0, j = 0;
    while (i < rows || j < columns) {
        if (i < rows && j < columns && a[sa.begin + i] == b[sb.begin + j]) {
            steps.push_back({LineChange::Same, sa.begin + i++, sb.begin + j++});
        } else if (i < rows && (j == columns || common[(i + 1) * width + j] >= common[i * width + j + 1])) {
            // A tie goes to the removal, which puts removed lines before added ones. The test for
            // j == columns comes first, because column j + 1 would then lie in the next row of the
            // table.
            steps.push_back({LineChange::Removed, sa.begin + i++, 0});
        } else {
            steps.push_back({LineChange::Added, 0, sb.begin + j++});
        }
    }
}

// Needs no table: x, y against x, z, w gives x same, y removed, z added, w added.
void AlignLineAgainstLine(const std::vector<std::string>& a, const std::vector<std::string>& b, Span sa, Span sb,
                          std::vector<LineStep>& steps) {
    for (std::size_t k = 0; k < std::max(sa.Size(), sb.Size()); ++k) {
        bool inA = k < sa.Size(), inB = k < sb.Size();
        if (inA && inB && a[sa.begin + k] == b[sb.begin + k]) {
            steps.push_back({LineChange::Same, sa.begin + k, sb.begin + k});
            continue;
        }
        if (inA) steps.push_back({LineChange::Removed, sa.begin + k, 0});
        if (inB) steps.push_back({LineChange::Added, 0, sb.begin + k});
    }
}

}  // namespace

std::vector<LineStep> AlignLines(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    std::size_t head = 0;
    while (head < first.size() && head < second.size() && first[head] == second[head]) ++head;
    // Both bounds leave out the head, so no line is matched twice: for x, x against x the head
    // takes one pair and the tail none.
    std::size_t tail = 0;
    while (tail < first.size() - head && tail < second.size() - head &&
           first[first.size() - 1 - tail] == second[second.size() - 1 - tail])
        ++tail;

    std::vector<LineStep> steps;
    steps.reserve(first.size() + second.size());
    for (std::size_t k = 0; k < head; ++k) steps.push_back({LineChange::Same, k, k});
    Span middleA{head, first.size() - tail}, middleB{head, second.size() - tail};
    if (middleA.Size() * middleB.Size() <= MAX_ALIGNED_CELLS) AlignExactly(first, second, middleA, middleB, steps);
    else AlignLineAgainstLine(first, second, middleA, middleB, steps);
    for (std::size_t k = tail; k-- > 0;)
        steps.push_back({LineChange::Same, first.size() - 1 - k, second.size() - 1 - k});
    return steps;
}

}  // namespace player
