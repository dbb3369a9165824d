// cinepak_decoder.cpp: each codebook entry is turned into its four colours when it is read, so
// a block is only copies of entries' bytes; blocks are put a row of twelve bytes at a time.
#include "platform/mmsystem/cinepak_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

namespace platform::mmsystem {

namespace {

constexpr std::size_t FRAME_HEADER = 10;
constexpr std::size_t STRIP_HEADER = 12;
constexpr std::size_t CHUNK_HEADER = 4;
constexpr std::uint8_t SELECTIVE = 0x01;  // codebooks: only flagged entries; vectors: blocks may be left
constexpr std::uint8_t V1_BOOK = 0x02;    // codebooks: the V1 book; vectors: V1 indices only
constexpr std::uint8_t GREY = 0x04;
constexpr std::uint8_t FIRST_BOOK_CHUNK = 0x20;
constexpr std::uint8_t LAST_BOOK_CHUNK = 0x27;
constexpr std::uint8_t FIRST_VECTOR_CHUNK = 0x30;
constexpr std::uint8_t LAST_VECTOR_CHUNK = 0x32;
constexpr std::uint8_t FILM_MARK[] = {0xFE, 0x00, 0x00, 0x06, 0x00, 0x00};  // after Sega FILM's frame header

std::uint32_t Be16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0]) << 8 | p[1]; }
std::uint32_t Be24(const std::uint8_t* p) { return Be16(p) << 8 | p[2]; }
std::uint32_t Be32(const std::uint8_t* p) { return Be24(p) << 8 | p[3]; }
std::uint8_t Clamped(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// The next flag bit of a run of 32-bit words read from `at` as needed, highest bit first; false
// when a word is needed and the data has none.
struct FlagBits {
    std::uint32_t word = 0;
    std::uint32_t mask = 0;
    bool Next(const std::uint8_t*& at, const std::uint8_t* end) {
        if ((mask >>= 1) != 0) return true;
        if (end - at < 4) return false;
        word = Be32(at);
        at += 4;
        mask = 0x80000000u;
        return true;
    }
    bool Set() const { return (word & mask) != 0; }
    // After a clear bit: how many of the bits after it, up to `most`, are clear too, those taken.
    std::uint32_t TakeClearAfter(std::uint32_t most) {
        std::uint32_t below = word & (mask - 1);  // the bits after the current one
        std::uint32_t clear = below == 0 ? std::countr_zero(mask) : std::countl_zero(below) - std::countl_zero(mask) - 1;
        clear = std::min(clear, most);
        mask >>= clear;
        return clear;
    }
};

// Reads a codebook chunk into `book`, each entry's colour k (blue, green, red, as a DIB's) stored
// by `put(entry, k, colour)`.
template <typename Book, typename Put>
void ReadBook(Book& book, std::uint8_t id, const std::uint8_t* at, const std::uint8_t* end, Put put) {
    constexpr std::size_t N = std::tuple_size_v<Book>;
    std::size_t size = (id & GREY) != 0 ? 4 : 6;
    FlagBits flags;
    for (std::size_t i = 0; i < N; ++i) {
        if ((id & SELECTIVE) != 0) {
            if (!flags.Next(at, end)) return;
            if (!flags.Set()) continue;
        }
        if (static_cast<std::size_t>(end - at) < size) return;
        int u = size == 6 ? static_cast<std::int8_t>(at[4]) : 0;
        int v = size == 6 ? static_cast<std::int8_t>(at[5]) : 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int y = at[k];
            const std::uint8_t colour[3] = {Clamped(y + 2 * u), Clamped(y - u / 2 - v), Clamped(y + 2 * v)};
            put(book[i], k, colour);
        }
        at += size;
    }
}

}  // namespace

bool CinepakDecoder::Decode(std::span<const std::uint8_t> data) {
    const std::uint8_t* at = data.data();
    const std::uint8_t* end = at + data.size();
    if (data.size() < FRAME_HEADER) return false;
    std::uint8_t flags = at[0];
    std::uint32_t encodedSize = Be24(at + 1);
    std::size_t strips = std::min<std::size_t>(Be16(at + 8), MOST_STRIPS);
    // Sega FILM's frames (the first one tells) carry six bytes more after the header.
    if (m_filmSkip == SIZE_MAX) {
        bool film = encodedSize != 0 && encodedSize != data.size() && data.size() % encodedSize != 0 &&
                    data.size() >= FRAME_HEADER + sizeof FILM_MARK &&
                    std::memcmp(at + FRAME_HEADER, FILM_MARK, sizeof FILM_MARK) == 0;
        m_filmSkip = film ? sizeof FILM_MARK : 0;
    }
    at += FRAME_HEADER + m_filmSkip;
    if (static_cast<std::size_t>(end - data.data()) < FRAME_HEADER + m_filmSkip + strips * STRIP_HEADER) return false;
    if (strips > 0) {
        std::uint32_t firstSize = Be24(at + 1);
        if (firstSize < STRIP_HEADER || firstSize > encodedSize) return false;
    }
    std::uint32_t below = 0;  // the bottom of the strip before
    for (std::size_t i = 0; i < strips; ++i) {
        if (end - at < static_cast<std::ptrdiff_t>(STRIP_HEADER)) return true;
        Strip strip{Be16(at + 4), Be16(at + 6), Be16(at + 8), Be16(at + 10)};
        if (strip.top == 0) {
            strip.top = below;
            strip.bottom += below;
        }
        std::uint32_t size = Be24(at + 1);
        if (size < STRIP_HEADER) return true;
        at += STRIP_HEADER;
        const std::uint8_t* stripEnd = at + std::min<std::ptrdiff_t>(size - STRIP_HEADER, end - at);
        if (i > 0 && (flags & 0x01) == 0) m_books[i] = m_books[i - 1];
        if (!DecodeStrip(m_books[i], strip, at, stripEnd)) return true;
        at = stripEnd;
        below = strip.bottom;
    }
    return true;
}

bool CinepakDecoder::DecodeStrip(Books& books, const Strip& strip, const std::uint8_t* at, const std::uint8_t* end) {
    std::uint32_t width = m_frame.Width();
    std::uint32_t height = m_frame.Height();
    if (strip.left >= width || strip.right > width || strip.top >= height || strip.bottom > height ||
        strip.left >= strip.right || strip.top >= strip.bottom)
        return false;
    while (end - at >= static_cast<std::ptrdiff_t>(CHUNK_HEADER)) {
        std::uint8_t id = at[0];
        std::uint32_t size = Be24(at + 1);
        if (size < CHUNK_HEADER) return false;
        at += CHUNK_HEADER;
        const std::uint8_t* chunkEnd = at + std::min<std::ptrdiff_t>(size - CHUNK_HEADER, end - at);
        if (id >= FIRST_BOOK_CHUNK && id <= LAST_BOOK_CHUNK) {
            if ((id & V1_BOOK) != 0) {
                // Each colour a 2 x 2 square: kept as the block's upper and lower rows.
                ReadBook(books.v1, id, at, chunkEnd, [](V1Entry& entry, std::size_t k, const std::uint8_t* colour) {
                    std::uint8_t* row = &entry[12 * (k / 2) + 6 * (k % 2)];
                    std::memcpy(row, colour, 3);
                    std::memcpy(row + 3, colour, 3);
                });
            } else {
                ReadBook(books.v4, id, at, chunkEnd, [](Entry& entry, std::size_t k, const std::uint8_t* colour) {
                    std::memcpy(&entry[3 * k], colour, 3);
                });
            }
        } else if (id >= FIRST_VECTOR_CHUNK && id <= LAST_VECTOR_CHUNK) {
            return DecodeVectors(books, strip, id, at, chunkEnd);
        }
        at = chunkEnd;
    }
    return false;  // a strip without vectors
}

bool CinepakDecoder::DecodeVectors(const Books& books, const Strip& strip, std::uint8_t id, const std::uint8_t* at,
                                   const std::uint8_t* end) {
    FlagBits flags;
    const std::uint32_t perRow = (strip.right - strip.left + 3) / 4;
    for (std::uint32_t y = strip.top; y < strip.bottom; y += 4) {
        for (std::uint32_t x = strip.left; x < strip.right; x += 4) {
            if ((id & SELECTIVE) != 0) {
                if (!flags.Next(at, end)) return false;
                if (!flags.Set()) {
                    // Left as it was, with the blocks after it that the same word leaves too
                    // (taken a run at a time: one guess at the run's end, not one a block).
                    std::uint32_t blocksLeft = (strip.right - x - 1) / 4 + ((strip.bottom - y - 1) / 4) * perRow;
                    std::uint32_t skipped = flags.TakeClearAfter(blocksLeft);
                    std::uint32_t column = (x - strip.left) / 4 + skipped;
                    y += 4 * (column / perRow);
                    x = strip.left + 4 * (column % perRow);
                    if (y >= strip.bottom) return true;
                    continue;
                }
            }
            bool v4 = false;
            if ((id & V1_BOOK) == 0) {
                if (!flags.Next(at, end)) return false;
                v4 = flags.Set();
            }
            if (!v4) {
                if (at >= end) return false;
                PutV1(books.v1[*at++], x, y);
            } else {
                if (end - at < 4) return false;
                const Entry* quadrants[4] = {&books.v4[at[0]], &books.v4[at[1]], &books.v4[at[2]], &books.v4[at[3]]};
                at += 4;
                PutV4(quadrants, x, y);
            }
        }
    }
    return true;
}

namespace {

// Puts a block at (x, y) whose row r is made by `row(r, to)` (twelve bytes), marking it written.
// A block inside the frame is made in place; one that a strip off the grid of blocks places past
// the frame's right or bottom edge is made aside and cut there. Made in place, the rows are never
// read back, which a load of bytes stored a few at a time would stall on.
template <typename Row>
inline void PutBlock(BlockFrame& frame, std::uint32_t x, std::uint32_t y, Row row) {
    if (x + 4 <= frame.Width() && y + 4 <= frame.Height()) [[likely]] {
        std::uint8_t* to = frame.Row(y) + 3 * x;
        for (std::uint32_t r = 0; r < 4; ++r) row(r, to + r * frame.Stride());
    } else {
        std::size_t bytes = static_cast<std::size_t>(std::min<std::uint32_t>(4, frame.Width() - x)) * 3;
        for (std::uint32_t r = 0; r < 4 && y + r < frame.Height(); ++r) {
            std::uint8_t made[12];
            row(r, made);
            std::memcpy(frame.Row(y + r) + 3 * x, made, bytes);
        }
    }
    frame.MarkWritten(x, y);
}

}  // namespace

void CinepakDecoder::PutV1(const V1Entry& entry, std::uint32_t x, std::uint32_t y) {
    PutBlock(m_frame, x, y, [&entry](std::uint32_t r, std::uint8_t* to) { std::memcpy(to, &entry[12 * (r / 2)], 12); });
}

void CinepakDecoder::PutV4(const Entry* const quadrants[4], std::uint32_t x, std::uint32_t y) {
    PutBlock(m_frame, x, y, [quadrants](std::uint32_t r, std::uint8_t* to) {
        std::memcpy(to, &(*quadrants[2 * (r / 2)])[6 * (r % 2)], 6);
        std::memcpy(to + 6, &(*quadrants[2 * (r / 2) + 1])[6 * (r % 2)], 6);
    });
}

}  // namespace platform::mmsystem
