// lzw_decoder.cpp: variable-width LZW (codes of 3 to 12 bits, least significant bit first) over
// GIF data sub-blocks read one at a time: one read for the length byte, one for the data.
// States: fetch (stack empty: the next code is read), flush (stack not empty: a string that did
// not fit the last row is handed out first), ended (after the end code, or a bad start: every
// further pixel is 0). Transitions: StartLzwImage -> fetch; a code pushes its string -> flush;
// the stack runs empty -> fetch; the end code -> ended.
// Invariants: every code read is below 4096, so it indexes the table; the stack never holds more
// than STACK_BYTES, however the prefix links of a damaged stream run (even in a cycle); entries
// not yet added in this image are zero, so a damaged stream gives the same pixels on every run.
#include "korivan/pictures/lzw_decoder.h"

#include <cstring>

#include "platform/api/kernel_files.h"

namespace {

constexpr WORD TABLE_ENTRIES = 4096;
constexpr WORD MAX_CODE_WIDTH = 12;
constexpr WORD STACK_BYTES = TABLE_ENTRIES + 1;  // the longest string, and the byte KwKwK adds
constexpr BYTE MIN_CODE_SIZE = 2;
constexpr BYTE MAX_CODE_SIZE = 11;
constexpr WORD MAX_NIBBLE_CODE_WIDTH = 5;
constexpr UINT MAX_SUB_BLOCK = 255;

struct LzwState {
    WORD codeWidth;     // bits of the next code
    WORD initialWidth;  // code size + 1
    WORD clearCode;     // 2^code size
    WORD endCode;       // clear code + 1
    WORD nextCode;      // where the next table entry goes; 4096 when the table is full
    WORD threshold;     // the next code value that needs one bit more
    WORD previousCode;
    bool hasPrevious;   // false at the start and after a clear code: the next code is a literal
    bool ended;
    bool nibbles;       // two pixels a byte
    WORD prefix[TABLE_ENTRIES];
    BYTE suffix[TABLE_ENTRIES];
    BYTE first[TABLE_ENTRIES];  // first byte of the entry's string
    BYTE stack[STACK_BYTES];    // pending bytes, handed out last-pushed first
    WORD depth;
    DWORD reservoir;            // unread bits, the next one lowest
    WORD reservoirBits;
    BYTE block[MAX_SUB_BLOCK];
    UINT blockLength;
    UINT blockIndex;
    bool dataEnded;             // no further sub-block is read
    HFILE file;
    WORD errors;
};

LzwState lzw;

void ResetTable() {
    lzw.codeWidth = lzw.initialWidth;
    lzw.nextCode = static_cast<WORD>(lzw.endCode + 1);
    lzw.threshold = static_cast<WORD>(2 * lzw.clearCode);
    lzw.hasPrevious = false;
}

// The next data byte, reading the next sub-block when the current one is used up. A failed or
// short read, or a zero-length sub-block (the data's end) while codes are still wanted, is a
// read error; later bytes are 0 and nothing more is read.
BYTE NextDataByte() {
    if (lzw.blockIndex < lzw.blockLength) return lzw.block[lzw.blockIndex++];
    if (lzw.dataEnded) return 0;
    BYTE length = 0;
    if (_lread(lzw.file, &length, 1) != 1 || length == 0) {
        lzw.errors |= LZW_READ_FAILED;
        lzw.dataEnded = true;
        return 0;
    }
    UINT got = _lread(lzw.file, lzw.block, length);
    if (got == static_cast<UINT>(HFILE_ERROR)) got = 0;
    if (got < length) {
        lzw.errors |= LZW_READ_FAILED;
        lzw.dataEnded = true;
    }
    lzw.blockLength = got;
    lzw.blockIndex = 0;
    return got > 0 ? lzw.block[lzw.blockIndex++] : 0;
}

WORD NextCode() {
    while (lzw.reservoirBits < lzw.codeWidth) {
        lzw.reservoir |= static_cast<DWORD>(NextDataByte()) << lzw.reservoirBits;
        lzw.reservoirBits = static_cast<WORD>(lzw.reservoirBits + 8);
    }
    WORD code = static_cast<WORD>(lzw.reservoir & ((1u << lzw.codeWidth) - 1));
    lzw.reservoir >>= lzw.codeWidth;
    lzw.reservoirBits = static_cast<WORD>(lzw.reservoirBits - lzw.codeWidth);
    return code;
}

BYTE FirstByte(WORD code) { return code < lzw.clearCode ? static_cast<BYTE>(code) : lzw.first[code]; }

// Pushes the string of `code`: the suffixes back along the prefix links, then the literal that
// starts it. A chain too long for the stack can only come from damaged data: it is cut there.
void PushString(WORD code) {
    while (code >= lzw.clearCode) {
        if (lzw.depth >= STACK_BYTES - 1) {
            lzw.errors |= LZW_BAD_DATA;
            return;
        }
        lzw.stack[lzw.depth++] = lzw.suffix[code];
        code = lzw.prefix[code];
    }
    lzw.stack[lzw.depth++] = static_cast<BYTE>(code);
}

void AddEntry(BYTE suffix) {
    if (lzw.nextCode >= TABLE_ENTRIES) return;  // full: codes stay 12 bits until a clear code
    lzw.prefix[lzw.nextCode] = lzw.previousCode;
    lzw.suffix[lzw.nextCode] = suffix;
    lzw.first[lzw.nextCode] = FirstByte(lzw.previousCode);
    if (++lzw.nextCode == lzw.threshold) {
        lzw.threshold = static_cast<WORD>(lzw.threshold * 2);
        if (lzw.codeWidth < MAX_CODE_WIDTH) ++lzw.codeWidth;
    }
}

// Reads one code and pushes what it stands for (nothing for clear and end codes).
void TakeCode() {
    WORD code = NextCode();
    if (code == lzw.clearCode) {
        ResetTable();
        return;
    }
    if (code == lzw.endCode) {
        lzw.ended = true;
        return;
    }
    if (!lzw.hasPrevious) {
        // The first code of the image or after a clear code: output as it is, no entry.
        lzw.stack[lzw.depth++] = static_cast<BYTE>(code);
        lzw.previousCode = code;
        lzw.hasPrevious = true;
        return;
    }
    if (code < lzw.nextCode) {
        PushString(code);
        AddEntry(FirstByte(code));
    } else {
        // Not yet in the table: the previous string and its own first byte.
        BYTE head = FirstByte(lzw.previousCode);
        lzw.stack[lzw.depth++] = head;
        PushString(lzw.previousCode);
        AddEntry(head);
    }
    lzw.previousCode = code;
}

}  // namespace

void StartLzwImage(BYTE codeSize, HFILE file) {
    std::memset(&lzw, 0, sizeof lzw);
    lzw.file = file;
    if (codeSize < MIN_CODE_SIZE || codeSize > MAX_CODE_SIZE) {
        lzw.ended = true;
        lzw.errors = LZW_BAD_DATA;
        return;
    }
    lzw.clearCode = static_cast<WORD>(1u << codeSize);
    lzw.endCode = static_cast<WORD>(lzw.clearCode + 1);
    lzw.initialWidth = static_cast<WORD>(codeSize + 1);
    lzw.nibbles = lzw.initialWidth <= MAX_NIBBLE_CODE_WIDTH;
    ResetTable();
}

WORD DecodeLzwRow(BYTE* destination, WORD count) {
    BYTE* out = destination;
    bool highNibble = true;  // every row starts on a fresh byte
    for (WORD left = count; left > 0;) {
        BYTE pixel = 0;
        if (lzw.depth > 0) {
            pixel = lzw.stack[--lzw.depth];
        } else if (!lzw.ended) {
            TakeCode();
            continue;
        }
        if (!lzw.nibbles) {
            *out++ = pixel;
        } else if (highNibble) {
            *out = static_cast<BYTE>(pixel << 4);
            highNibble = false;
        } else {
            *out++ |= static_cast<BYTE>(pixel & 0x0F);
            highNibble = true;
        }
        --left;
    }
    return lzw.errors;
}
