// pixel_rows_test.cpp: the row loops' meaning on known pixels, and their vector forms giving the
// plain forms' bytes at every length (the tails the vector steps leave included), never writing
// past the row.
#include "platform/gdi/pixel_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::gdi::AllowVectorRows;

constexpr std::uint8_t GUARD = 0xA5;
constexpr std::size_t GUARD_BYTES = 16;

// A row loop over bytes: input pixels in, output bytes out, for `count` pixels.
using RowLoop = std::function<void(const std::uint8_t*, std::uint8_t*, std::size_t)>;

struct Loop {
    const char* name;
    std::size_t inBytes;   // a pixel
    std::size_t outBytes;  // a pixel
    RowLoop run;
};

// The words or keys a loop made, as bytes.
template <typename Word>
void CopyOut(const std::vector<Word>& words, std::uint8_t* out) {
    if (!words.empty()) std::memcpy(out, words.data(), sizeof(Word) * words.size());
}

std::vector<std::uint8_t> Noise(std::size_t bytes, std::uint32_t seed = 12345) {
    std::vector<std::uint8_t> noise(bytes);
    std::uint32_t state = seed;
    for (auto& b : noise) {
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 16);
    }
    return noise;
}

const std::vector<Loop>& Loops() {
    static const std::vector<std::uint8_t> table = Noise(256, 99);
    static const std::vector<Loop> loops = {
        {"BgrToWords", 3, 4,
         [](const std::uint8_t* in, std::uint8_t* out, std::size_t n) {
             std::vector<std::uint32_t> words(n);
             platform::gdi::BgrToWords(in, words.data(), n);
             CopyOut(words, out);
         }},
        {"SwapRedAndBlue", 3, 3, platform::gdi::SwapRedAndBlue},
        {"Rgb555ToBgr", 2, 3, platform::gdi::Rgb555ToBgr},
        {"BgrKeys", 3, 2,
         [](const std::uint8_t* in, std::uint8_t* out, std::size_t n) {
             std::vector<std::uint16_t> keys(n);
             platform::gdi::BgrKeys(in, keys.data(), n);
             CopyOut(keys, out);
         }},
        {"RgbKeys", 3, 2,
         [](const std::uint8_t* in, std::uint8_t* out, std::size_t n) {
             std::vector<std::uint16_t> keys(n);
             platform::gdi::RgbKeys(in, keys.data(), n);
             CopyOut(keys, out);
         }},
        {"Rgb555Keys", 2, 2,
         [](const std::uint8_t* in, std::uint8_t* out, std::size_t n) {
             std::vector<std::uint16_t> keys(n);
             platform::gdi::Rgb555Keys(in, keys.data(), n);
             CopyOut(keys, out);
         }},
        {"MapBytes", 1, 1,
         [](const std::uint8_t* in, std::uint8_t* out, std::size_t n) { platform::gdi::MapBytes(in, table.data(), out, n); }},
    };
    return loops;
}

// The loop's output for `count` pixels of `input`, followed by the guard bytes it must leave.
std::vector<std::uint8_t> RunLoop(const Loop& loop, const std::vector<std::uint8_t>& input, std::size_t count, bool vector) {
    bool before = AllowVectorRows(vector);
    std::vector<std::uint8_t> out(count * loop.outBytes + GUARD_BYTES, GUARD);
    // The input exactly as long as its pixels, so that a read past it is a sanitizer's error.
    std::vector<std::uint8_t> in(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(count * loop.inBytes));
    loop.run(in.data(), out.data(), count);
    AllowVectorRows(before);
    return out;
}

TEST(PixelRows, VectorLoopsGiveThePlainLoopsBytesAtEveryLength) {
    std::vector<std::uint8_t> input = Noise(3 * 400);
    std::vector<std::size_t> counts;
    for (std::size_t n = 0; n <= 41; ++n) counts.push_back(n);
    counts.insert(counts.end(), {160, 320, 333});
    for (const Loop& loop : Loops()) {
        for (std::size_t n : counts) {
            SCOPED_TRACE(std::string(loop.name) + ", " + std::to_string(n) + " pixels");
            std::vector<std::uint8_t> plain = RunLoop(loop, input, n, false);
            EXPECT_EQ(RunLoop(loop, input, n, true), plain);
            EXPECT_EQ(std::vector<std::uint8_t>(plain.end() - GUARD_BYTES, plain.end()),
                      std::vector<std::uint8_t>(GUARD_BYTES, GUARD));
        }
    }
}

// Keys in runs of one colour (some longer than the sixteen a vector step takes, some not) and
// alone, through a table whose every seventh entry is not known yet.
TEST(PixelRows, KeysAreLookedUpAsFarAsTheFirstUnknownEntryByEitherLoop) {
    std::vector<std::uint16_t> table(32768);
    for (std::size_t k = 0; k < table.size(); ++k) table[k] = k % 7 == 3 ? 0xFFFF : static_cast<std::uint16_t>(k % 251);
    std::vector<std::uint8_t> noise = Noise(2 * 700, 7);
    std::vector<std::uint16_t> keys;
    for (std::size_t i = 0; keys.size() < 600; ++i) {
        auto key = static_cast<std::uint16_t>((noise[2 * i] | noise[2 * i + 1] << 8) & 0x7FFF);
        if (key % 7 == 3 && i % 5 != 0) ++key;  // most runs end before an unknown key
        keys.insert(keys.end(), i % 3 == 0 ? 1 : 5 + i % 40, key);
    }
    for (std::size_t start = 0; start < keys.size(); start += 13) {
        for (std::size_t count : {std::size_t{0}, std::size_t{15}, std::size_t{16}, std::size_t{37}, keys.size() - start}) {
            count = std::min(count, keys.size() - start);
            SCOPED_TRACE(std::to_string(count) + " keys from " + std::to_string(start));
            std::vector<std::uint8_t> plain(count + GUARD_BYTES, GUARD), vector = plain;
            bool before = AllowVectorRows(false);
            std::size_t plainDone = platform::gdi::LookUpKeys(keys.data() + start, table.data(), plain.data(), count);
            AllowVectorRows(true);
            std::size_t vectorDone = platform::gdi::LookUpKeys(keys.data() + start, table.data(), vector.data(), count);
            AllowVectorRows(before);
            EXPECT_EQ(vectorDone, plainDone);
            EXPECT_EQ(vector, plain);
            ASSERT_LE(plainDone, count);
            if (plainDone < count) {
                EXPECT_EQ(table[keys[start + plainDone]], 0xFFFF);
            }
            for (std::size_t i = 0; i < plainDone; ++i) EXPECT_EQ(plain[i], table[keys[start + i]]);
        }
    }
}

TEST(PixelRows, KnownPixelsTurnIntoTheirLayouts) {
    for (bool vector : {false, true}) {
        SCOPED_TRACE(vector ? "vector" : "plain");
        bool before = AllowVectorRows(vector);
        // Sixteen copies of one pixel, so the vector loops take part.
        std::vector<std::uint8_t> bgr, rgb, rgb555;
        for (int i = 0; i < 16; ++i) {
            bgr.insert(bgr.end(), {0x10, 0x80, 0xF7});     // blue 0x10, green 0x80, red 0xF7
            rgb.insert(rgb.end(), {0xF7, 0x80, 0x10});
            rgb555.insert(rgb555.end(), {0x21, 0x7C});     // red 31, green 1, blue 1
        }
        std::vector<std::uint32_t> words(16);
        platform::gdi::BgrToWords(bgr.data(), words.data(), 16);
        EXPECT_EQ(words[15], 0x00F78010u);
        std::vector<std::uint8_t> triples(48);
        platform::gdi::SwapRedAndBlue(rgb.data(), triples.data(), 16);
        EXPECT_EQ(triples, bgr);
        platform::gdi::Rgb555ToBgr(rgb555.data(), triples.data(), 16);
        EXPECT_EQ(std::vector<std::uint8_t>(triples.end() - 3, triples.end()), (std::vector<std::uint8_t>{8, 8, 255}));
        std::vector<std::uint16_t> keys(16);
        const std::uint16_t key = 30 << 10 | 16 << 5 | 2;  // the top five bits of 0xF7, 0x80, 0x10
        platform::gdi::BgrKeys(bgr.data(), keys.data(), 16);
        EXPECT_EQ(keys[15], key);
        platform::gdi::RgbKeys(rgb.data(), keys.data(), 16);
        EXPECT_EQ(keys[15], key);
        platform::gdi::Rgb555Keys(rgb555.data(), keys.data(), 16);
        EXPECT_EQ(keys[15], 31 << 10 | 1 << 5 | 1);
        AllowVectorRows(before);
    }
}

}  // namespace
