// pixel_rows.h: whole rows of pixels turned from one layout into another, the loops behind
// drawing DIBs and showing video frames. Each has a plain loop, which is its meaning, and, where
// the processor has AVX2 and the compiler would not vectorise the plain loop well, a vector loop
// giving the same bytes.
// Invariants: a call reads exactly its count of input pixels and writes exactly its count of
// output pixels, never a byte beyond.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::gdi {

// Blue, green, red triples into 0x00RRGGBB words.
void BgrToWords(const std::uint8_t* bgr, std::uint32_t* words, std::size_t count);
// Triples with their first and third bytes exchanged: red, green, blue into blue, green, red.
void SwapRedAndBlue(const std::uint8_t* from, std::uint8_t* to, std::size_t count);
// Little-endian 5-5-5 words (red highest) into blue, green, red triples, each 5-bit channel v
// widened to v << 3 | v >> 2 (so 31 becomes 255).
void Rgb555ToBgr(const std::uint8_t* from, std::uint8_t* to, std::size_t count);
// The 15-bit colour of each pixel, the top five bits of each channel: red in bits 10-14, green
// 5-9, blue 0-4; from blue, green, red triples, from red, green, blue triples, or from 5-5-5 words.
void BgrKeys(const std::uint8_t* from, std::uint16_t* keys, std::size_t count);
void RgbKeys(const std::uint8_t* from, std::uint16_t* keys, std::size_t count);
void Rgb555Keys(const std::uint8_t* from, std::uint16_t* keys, std::size_t count);

// Each index's byte in a table of 256.
void MapBytes(const std::uint8_t* indices, const std::uint8_t* table, std::uint8_t* out, std::size_t count);
// Each key's entry in a table of 32768 entries that are bytes once known and above 255 until then,
// as far as the first key whose entry is not known yet: answers how many keys it looked up.
std::size_t LookUpKeys(const std::uint16_t* keys, const std::uint16_t* table, std::uint8_t* out, std::size_t count);

// Whether the vector loops run (on a processor that has them, unless tests turned them off to
// compare them with the plain ones); answers the setting before.
bool AllowVectorRows(bool allowed);

}  // namespace platform::gdi
