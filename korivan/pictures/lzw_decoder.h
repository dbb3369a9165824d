// lzw_decoder.h: the GIF LZW row decoder. One state for the whole library (one image decoded at a
// time): StartLzwImage sets it up for an image whose data sub-blocks the file holds from its
// current position; each DecodeLzwRow hands out exactly the pixels of one row.
#pragma once

#include "platform/api/win_types.h"

// Error flags DecodeLzwRow answers (0 = fine).
constexpr WORD LZW_READ_FAILED = 0x0001;  // a read failed or came back short, or the data ended early
constexpr WORD LZW_BAD_DATA = 0x0002;     // a code size outside 2..11: nothing can be decoded

// Code sizes 2..11; another code size leaves the decoder ended with LZW_BAD_DATA.
void StartLzwImage(BYTE codeSize, HFILE file);
// Writes exactly `count` pixels: two a byte, high nibble first, when the code size is at most 4
// ((count + 1) / 2 bytes, the last low nibble 0 for an odd count), else one a byte (count bytes).
// Pixels after the end code are 0. Answers the error flags gathered so far.
WORD DecodeLzwRow(BYTE* destination, WORD count);
