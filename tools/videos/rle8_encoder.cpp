// rle8_encoder.cpp: a run of 3 or more is worth its 2 bytes; anything shorter joins an absolute
// run, unless too few are left for one (an absolute run is at least 3 long), when they go out as
// short runs.
#include "tools/videos/rle8_encoder.h"

#include <cstddef>

namespace videos {
namespace {

constexpr std::size_t LONGEST_RUN = 255;
constexpr std::size_t SHORTEST_WORTHWHILE_RUN = 3;
constexpr std::size_t SHORTEST_ABSOLUTE_RUN = 3;

// How many indices from `at` on, up to `end` and LONGEST_RUN, equal the one at `at`.
std::size_t RunLength(const std::uint8_t* row, std::size_t at, std::size_t end) {
    std::size_t length = 1;
    while (at + length < end && length < LONGEST_RUN && row[at + length] == row[at]) ++length;
    return length;
}

void PutRun(std::vector<std::uint8_t>& out, std::size_t length, std::uint8_t index) {
    out.push_back(static_cast<std::uint8_t>(length));
    out.push_back(index);
}

void PutRuns(std::vector<std::uint8_t>& out, const std::uint8_t* row, std::size_t from, std::size_t to) {
    while (from < to) {
        const std::size_t length = RunLength(row, from, to);
        PutRun(out, length, row[from]);
        from += length;
    }
}

void PutAbsolute(std::vector<std::uint8_t>& out, const std::uint8_t* row, std::size_t from, std::size_t to) {
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(to - from));
    out.insert(out.end(), row + from, row + to);
    if ((to - from) % 2 != 0) out.push_back(0);
}

void PutRow(std::vector<std::uint8_t>& out, const std::uint8_t* row, std::size_t width) {
    std::size_t at = 0;
    while (at < width) {
        const std::size_t run = RunLength(row, at, width);
        if (run >= SHORTEST_WORTHWHILE_RUN) {
            PutRun(out, run, row[at]);
            at += run;
            continue;
        }
        std::size_t end = at;
        while (end < width && end - at < LONGEST_RUN && RunLength(row, end, width) < SHORTEST_WORTHWHILE_RUN) ++end;
        if (end - at >= SHORTEST_ABSOLUTE_RUN) {
            PutAbsolute(out, row, at, end);
        } else {
            PutRuns(out, row, at, end);
        }
        at = end;
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeRle8(const Picture& picture) {
    if (!picture.IsWhole()) return std::nullopt;
    std::vector<std::uint8_t> out;
    const auto width = static_cast<std::size_t>(picture.width);
    for (int y = picture.height - 1; y >= 0; --y) {
        PutRow(out, picture.indices.data() + static_cast<std::size_t>(y) * width, width);
        out.push_back(0);
        out.push_back(y == 0 ? 1 : 0);  // the last row ends the frame
    }
    return out;
}

}  // namespace videos
