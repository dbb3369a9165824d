// pixel_rows.cpp: the plain loops, and AVX2 loops for the layouts of three bytes a pixel and for
// table look-ups, which the compiler does not vectorise well on its own (Rgb555Keys' plain loop it
// does). A vector loop over triples takes eight pixels a step: their 24 bytes are loaded as two
// overlapping 16-byte halves (bytes 0-15 and 12-27), so it stops while at least VECTOR_TAIL
// pixels are left and leaves the rest to the plain loop; no load or store reaches past the row.
// A table of 256 bytes is looked up 32 indices at a time, as sixteen shuffles of its sixteen-byte
// lines by the indices' low halves, each kept where the indices' high halves name that line. Keys
// are looked up one by one, but sixteen equal keys (a run of one colour, common in video) at once.
#include "platform/gdi/pixel_rows.h"

#include <immintrin.h>

namespace platform::gdi {

namespace {

// Eight pixels of three bytes are 24, and the second half loaded or stored ends 4 bytes further.
constexpr std::size_t VECTOR_TAIL = 10;

bool& VectorRowsAllowed() {
    static bool allowed = __builtin_cpu_supports("avx2");
    return allowed;
}

void BgrToWordsPlain(const std::uint8_t* bgr, std::uint32_t* words, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, bgr += 3)
        words[i] = static_cast<std::uint32_t>(bgr[2]) << 16 | static_cast<std::uint32_t>(bgr[1]) << 8 | bgr[0];
}

void SwapRedAndBluePlain(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, from += 3, to += 3) {
        std::uint8_t first = from[0];
        to[0] = from[2];
        to[1] = from[1];
        to[2] = first;
    }
}

std::uint8_t Widen5(std::uint32_t v) { return static_cast<std::uint8_t>((v << 3) | (v >> 2)); }

void Rgb555ToBgrPlain(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, from += 2, to += 3) {
        std::uint32_t v = static_cast<std::uint32_t>(from[0]) | static_cast<std::uint32_t>(from[1]) << 8;
        to[0] = Widen5(v & 31);
        to[1] = Widen5((v >> 5) & 31);
        to[2] = Widen5((v >> 10) & 31);
    }
}

std::uint16_t KeyOf(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return static_cast<std::uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3));
}

void BgrKeysPlain(const std::uint8_t* from, std::uint16_t* keys, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, from += 3) keys[i] = KeyOf(from[2], from[1], from[0]);
}

void RgbKeysPlain(const std::uint8_t* from, std::uint16_t* keys, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, from += 3) keys[i] = KeyOf(from[0], from[1], from[2]);
}

// Pixels i .. i + 7 of a row of triples, pixels i .. i + 3 in the low half, i + 4 .. i + 7 in the high
// half, each half's last four bytes belonging to the pixels after.
__attribute__((target("avx2"))) __m256i LoadEightTriples(const std::uint8_t* row, std::size_t i) {
    const std::uint8_t* at = row + 3 * i;
    __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 12));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

// The first twelve bytes of each half, as pixels i .. i + 7 of a row of triples (the last four
// bytes of the low half are overwritten by the high half, those of the high half by what follows).
__attribute__((target("avx2"))) void StoreEightTriples(std::uint8_t* row, std::size_t i, __m256i triples) {
    std::uint8_t* at = row + 3 * i;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm256_castsi256_si128(triples));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 12), _mm256_extracti128_si256(triples, 1));
}

// Shuffles of the bytes in each half: the four triples spread into words, reversed in place, and
// words gathered back into triples. -1 makes a zero byte.
__attribute__((target("avx2"))) __m256i SpreadTriples() {
    return _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,  //
                            0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
}
__attribute__((target("avx2"))) __m256i SpreadReversedTriples() {
    return _mm256_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1,  //
                            2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
}
__attribute__((target("avx2"))) __m256i ReverseTriples() {
    return _mm256_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15,  //
                            2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15);
}
__attribute__((target("avx2"))) __m256i GatherTriples() {
    return _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,  //
                            0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
}

__attribute__((target("avx2"))) void BgrToWordsAvx2(const std::uint8_t* bgr, std::uint32_t* words, std::size_t count) {
    const __m256i spread = SpreadTriples();
    std::size_t i = 0;
    for (; count - i >= VECTOR_TAIL; i += 8) {
        __m256i pixels = _mm256_shuffle_epi8(LoadEightTriples(bgr, i), spread);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(words + i), pixels);
    }
    BgrToWordsPlain(bgr + 3 * i, words + i, count - i);
}

__attribute__((target("avx2"))) void SwapRedAndBlueAvx2(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    const __m256i reverse = ReverseTriples();
    std::size_t i = 0;
    for (; count - i >= VECTOR_TAIL; i += 8) StoreEightTriples(to, i, _mm256_shuffle_epi8(LoadEightTriples(from, i), reverse));
    SwapRedAndBluePlain(from + 3 * i, to + 3 * i, count - i);
}

// Sixteen 5-bit channels in 16-bit lanes, widened: x * 33 is x << 5 | x, so x * 33 >> 2 is
// x << 3 | x >> 2.
__attribute__((target("avx2"))) __m256i Widen5Avx2(__m256i v) {
    return _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_and_si256(v, _mm256_set1_epi16(31)), _mm256_set1_epi16(33)), 2);
}

// Sixteen pixels a step: each channel widened in its 16-bit lane, blue and green paired into a
// lane and interleaved with red into words of four pixels, which the gather turns into triples.
// Each 16-byte store carries four triples and four bytes that the next store (or the pixels after
// the step) overwrites.
__attribute__((target("avx2"))) void Rgb555ToBgrAvx2(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    const __m256i gather = GatherTriples();
    constexpr std::size_t STEP = 16;
    std::size_t i = 0;
    for (; count - i >= STEP + VECTOR_TAIL - 8; i += STEP) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 2 * i));
        __m256i blue = Widen5Avx2(v);
        __m256i green = Widen5Avx2(_mm256_srli_epi16(v, 5));
        __m256i red = Widen5Avx2(_mm256_srli_epi16(v, 10));
        __m256i blueGreen = _mm256_or_si256(blue, _mm256_slli_epi16(green, 8));
        // Pixels 0-3 and 8-11, then 4-7 and 12-15, as words.
        __m256i first = _mm256_shuffle_epi8(_mm256_unpacklo_epi16(blueGreen, red), gather);
        __m256i second = _mm256_shuffle_epi8(_mm256_unpackhi_epi16(blueGreen, red), gather);
        std::uint8_t* at = to + 3 * i;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm256_castsi256_si128(first));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 12), _mm256_castsi256_si128(second));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 24), _mm256_extracti128_si256(first, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 36), _mm256_extracti128_si256(second, 1));
    }
    Rgb555ToBgrPlain(from + 2 * i, to + 3 * i, count - i);
}

// Triples spread into words as blue | green << 8 | red << 16, whichever end red is at.
__attribute__((target("avx2"))) void KeysAvx2(const std::uint8_t* from, std::uint16_t* keys, std::size_t count,
                                              bool redFirst) {
    const __m256i spread = redFirst ? SpreadReversedTriples() : SpreadTriples();
    const __m256i blue = _mm256_set1_epi32(0x001F);
    const __m256i green = _mm256_set1_epi32(0x03E0);
    const __m256i red = _mm256_set1_epi32(0x7C00);
    std::size_t i = 0;
    for (; count - i >= VECTOR_TAIL; i += 8) {
        __m256i v = _mm256_shuffle_epi8(LoadEightTriples(from, i), spread);
        __m256i key = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(v, 3), blue),
                                      _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(v, 6), green),
                                                      _mm256_and_si256(_mm256_srli_epi32(v, 9), red)));
        __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(key), _mm256_extracti128_si256(key, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(keys + i), packed);
    }
    (redFirst ? RgbKeysPlain : BgrKeysPlain)(from + 3 * i, keys + i, count - i);
}

void MapBytesPlain(const std::uint8_t* indices, const std::uint8_t* table, std::uint8_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = table[indices[i]];
}

__attribute__((target("avx2"))) void MapBytesAvx2(const std::uint8_t* indices, const std::uint8_t* table,
                                                  std::uint8_t* out, std::size_t count) {
    __m256i lines[16];
    for (int line = 0; line < 16; ++line)
        lines[line] = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table + 16 * line)));
    const __m256i lowHalf = _mm256_set1_epi8(0x0F);
    std::size_t i = 0;
    for (; count - i >= 32; i += 32) {
        __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(indices + i));
        __m256i low = _mm256_and_si256(index, lowHalf);
        __m256i high = _mm256_and_si256(_mm256_srli_epi16(index, 4), lowHalf);
        __m256i bytes = _mm256_setzero_si256();
        for (int line = 0; line < 16; ++line) {
            __m256i here = _mm256_cmpeq_epi8(high, _mm256_set1_epi8(static_cast<char>(line)));
            bytes = _mm256_or_si256(bytes, _mm256_and_si256(here, _mm256_shuffle_epi8(lines[line], low)));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), bytes);
    }
    MapBytesPlain(indices + i, table, out + i, count - i);
}

std::size_t LookUpKeysPlain(const std::uint16_t* keys, const std::uint16_t* table, std::uint8_t* out,
                            std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::uint16_t entry = table[keys[i]];
        if (entry > 0xFF) return i;
        out[i] = static_cast<std::uint8_t>(entry);
    }
    return count;
}

__attribute__((target("avx2"))) std::size_t LookUpKeysAvx2(const std::uint16_t* keys, const std::uint16_t* table,
                                                           std::uint8_t* out, std::size_t count) {
    std::size_t i = 0;
    for (; count - i >= 16; i += 16) {
        __m256i sixteen = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(keys + i));
        __m256i same = _mm256_cmpeq_epi16(sixteen, _mm256_set1_epi16(static_cast<short>(keys[i])));
        std::uint16_t entry = table[keys[i]];
        if (entry <= 0xFF && _mm256_movemask_epi8(same) == -1) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_set1_epi8(static_cast<char>(entry)));
            continue;
        }
        // Sixteen looked up with one test of them all: an unknown colour is rare once a video
        // has played a while, and a test a key costs as much as the lookup.
        std::uint16_t all = 0;
        for (std::size_t j = 0; j < 16; ++j) {
            std::uint16_t found = table[keys[i + j]];
            all = static_cast<std::uint16_t>(all | found);
            out[i + j] = static_cast<std::uint8_t>(found);
        }
        if (all > 0xFF) return i + LookUpKeysPlain(keys + i, table, out + i, 16);
    }
    return i + LookUpKeysPlain(keys + i, table, out + i, count - i);
}

}  // namespace

bool AllowVectorRows(bool allowed) {
    bool before = VectorRowsAllowed();
    VectorRowsAllowed() = allowed && __builtin_cpu_supports("avx2");
    return before;
}

void BgrToWords(const std::uint8_t* bgr, std::uint32_t* words, std::size_t count) {
    if (VectorRowsAllowed()) return BgrToWordsAvx2(bgr, words, count);
    BgrToWordsPlain(bgr, words, count);
}

void SwapRedAndBlue(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    if (VectorRowsAllowed()) return SwapRedAndBlueAvx2(from, to, count);
    SwapRedAndBluePlain(from, to, count);
}

void Rgb555ToBgr(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    if (VectorRowsAllowed()) return Rgb555ToBgrAvx2(from, to, count);
    Rgb555ToBgrPlain(from, to, count);
}

void BgrKeys(const std::uint8_t* from, std::uint16_t* keys, std::size_t count) {
    if (VectorRowsAllowed()) return KeysAvx2(from, keys, count, false);
    BgrKeysPlain(from, keys, count);
}

void RgbKeys(const std::uint8_t* from, std::uint16_t* keys, std::size_t count) {
    if (VectorRowsAllowed()) return KeysAvx2(from, keys, count, true);
    RgbKeysPlain(from, keys, count);
}

void MapBytes(const std::uint8_t* indices, const std::uint8_t* table, std::uint8_t* out, std::size_t count) {
    if (VectorRowsAllowed()) return MapBytesAvx2(indices, table, out, count);
    MapBytesPlain(indices, table, out, count);
}

std::size_t LookUpKeys(const std::uint16_t* keys, const std::uint16_t* table, std::uint8_t* out, std::size_t count) {
    if (VectorRowsAllowed()) return LookUpKeysAvx2(keys, table, out, count);
    return LookUpKeysPlain(keys, table, out, count);
}

void Rgb555Keys(const std::uint8_t* from, std::uint16_t* keys, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, from += 2)
        keys[i] = static_cast<std::uint16_t>((from[0] | from[1] << 8) & 0x7FFF);
}

}  // namespace platform::gdi
