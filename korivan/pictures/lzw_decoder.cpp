// lzw_decoder.cpp: variable-width LZW (codes of 3 to 12 bits, least significant bit first) over
// GIF data sub-blocks read one at a time: one read for the length byte, one for the data.
// States: fetch (nothing pending: the next code is read), flush (part of a string that did not
// fit the last row is pending and is handed out first), ended (after the end code, or a bad
// start: every further pixel is 0).
// Strings are written whole and forwards, 8 bytes at a time: each table entry keeps its length,
// its last chunk (the bytes from the last multiple of 8 of its length on) and the entry that
// holds its string up to that multiple, so writing a string of n bytes takes n / 8 steps.
// Invariants: every code read is below 4096; an entry only ever refers to literals and to
// entries made before it since the last clear code, so chains end and no string is longer than
// the table (at most 4096 bytes); every write stays inside the row and pending buffers.
#include "korivan/pictures/lzw_decoder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/api/kernel_files.h"

namespace {

static_assert(std::endian::native == std::endian::little, "chunks are read as little-endian words");

constexpr WORD TABLE_ENTRIES = 4096;
constexpr WORD MAX_CODE_WIDTH = 12;
constexpr WORD CHUNK = 8;
constexpr BYTE MIN_CODE_SIZE = 2;
constexpr BYTE MAX_CODE_SIZE = 11;
constexpr WORD MAX_NIBBLE_CODE_WIDTH = 5;
constexpr UINT MAX_SUB_BLOCK = 255;
constexpr UINT MAX_ROW_PIXELS = 65535;  // the largest count a call can ask for

struct LzwState {
    WORD codeWidth;     // bits of the next code
    WORD initialWidth;  // code size + 1
    WORD clearCode;     // 2^code size
    WORD endCode;       // clear code + 1
    WORD nextCode;      // where the next table entry goes; 4096 when the table is full
    WORD previousCode;
    bool hasPrevious;   // false at the start and after a clear code: the next code is a literal
    bool ended;
    bool nibbles;       // two pixels a byte
    WORD pendingAt;     // the part of `pending` not yet handed out
    WORD pendingEnd;
    unsigned long long reservoir;  // unread bits, the next one lowest
    WORD reservoirBits;
    UINT blockLength;
    UINT blockIndex;
    bool dataEnded;     // no further sub-block is read
    HFILE file;
    WORD errors;
};

// One table entry, 16 bytes so that everything a code needs of it is in one cache line.
struct alignas(16) LzwEntry {
    unsigned long long chunk;  // the string's bytes from (length - 1) / 8 x 8 on, 0 past its end
    WORD length;               // bytes of the entry's string
    WORD head;                 // the entry holding the string up to its last chunk
    BYTE first;                // the string's first byte
};
static_assert(sizeof(LzwEntry) == 16);

// The table and buffers. Only literals and entries made since the last clear code are ever
// read, so a new image sets up the literals and nothing else.
struct LzwTables {
    LzwEntry entries[TABLE_ENTRIES];
    BYTE pending[TABLE_ENTRIES + CHUNK];   // a string that did not fit the row
    BYTE row[MAX_ROW_PIXELS + CHUNK];      // one pixel a byte, before packing
    BYTE block[MAX_SUB_BLOCK];             // the current sub-block
};

LzwState lzw;
LzwTables tables;

void ResetTable() {
    lzw.codeWidth = lzw.initialWidth;
    lzw.nextCode = static_cast<WORD>(lzw.endCode + 1);
    lzw.hasPrevious = false;
}

// Reads the next sub-block. A failed or short read, or a zero-length sub-block (the data's end)
// while codes are still wanted, is a read error; nothing more is read after it.
bool ReadSubBlock() {
    if (lzw.dataEnded) return false;
    BYTE length = 0;
    if (_lread(lzw.file, &length, 1) != 1 || length == 0) {
        lzw.errors |= LZW_READ_FAILED;
        lzw.dataEnded = true;
        return false;
    }
    UINT got = _lread(lzw.file, tables.block, length);
    if (got == static_cast<UINT>(HFILE_ERROR)) got = 0;
    if (got < length) {
        lzw.errors |= LZW_READ_FAILED;
        lzw.dataEnded = true;
    }
    lzw.blockLength = got;
    lzw.blockIndex = 0;
    return got > 0;
}

// Writes the string of `entry` forwards at `out`, which has CHUNK bytes of room past its end:
// the last chunk first, then back along the heads, 8 bytes a step.
inline void WriteString(const LzwEntry* entries, const LzwEntry& entry, BYTE* out) {
    UINT at = (entry.length - 1u) & ~(CHUNK - 1u);
    std::memcpy(out + at, &entry.chunk, CHUNK);
    for (WORD link = entry.head; at > 0; link = entries[link].head) {
        at -= CHUNK;
        std::memcpy(out + at, &entries[link].chunk, CHUNK);
    }
}

// The decoding loop works on local copies of the state that every code touches: the buffers it
// writes are bytes, which the compiler must otherwise assume to overlap the state.
struct CodeReader {
    unsigned long long reservoir = lzw.reservoir;  // bits above reservoirBits are always 0
    WORD reservoirBits = lzw.reservoirBits;
    WORD codeWidth = lzw.codeWidth;
    WORD nextCode = lzw.nextCode;
    WORD previousCode = lzw.previousCode;
    bool hasPrevious = lzw.hasPrevious;
    UINT blockIndex = lzw.blockIndex;
    UINT blockLength = lzw.blockLength;
    const WORD initialWidth = lzw.initialWidth;
    const WORD clearCode = lzw.clearCode;
    const WORD endCode = lzw.endCode;
    LzwEntry* const entries = tables.entries;

    void Store() const {
        lzw.reservoir = reservoir;
        lzw.reservoirBits = reservoirBits;
        lzw.codeWidth = codeWidth;
        lzw.nextCode = nextCode;
        lzw.previousCode = previousCode;
        lzw.hasPrevious = hasPrevious;
        lzw.blockIndex = blockIndex;
        lzw.blockLength = blockLength;
    }

    // Byte by byte near a sub-block's end and across it; after the data has failed, the
    // missing bits are 0.
    [[gnu::noinline]] void RefillAcrossBlocks() {
        while (reservoirBits < codeWidth) {
            if (blockIndex == blockLength) {
                lzw.blockIndex = blockIndex;
                bool read = ReadSubBlock();
                blockIndex = lzw.blockIndex;
                blockLength = lzw.blockLength;
                if (!read) {
                    reservoirBits = static_cast<WORD>(reservoirBits + 8);
                    continue;
                }
            }
            // Take what the sub-block holds, up to 7 bytes at a time.
            while (reservoirBits <= 56 && blockIndex < blockLength) {
                reservoir |= static_cast<unsigned long long>(tables.block[blockIndex++]) << reservoirBits;
                reservoirBits = static_cast<WORD>(reservoirBits + 8);
            }
        }
    }

    // The next code. Inside a sub-block the reservoir takes as many whole bytes as fit, in one
    // 8-byte load.
    WORD NextCode() {
        if (reservoirBits < codeWidth) {
            if (blockLength - blockIndex >= CHUNK) {
                unsigned long long word = 0;
                std::memcpy(&word, tables.block + blockIndex, CHUNK);
                UINT taken = (63u - reservoirBits) / 8u;  // 6 or 7: below 12 bits are held
                word &= (1ull << (8 * taken)) - 1;
                reservoir |= word << reservoirBits;
                reservoirBits = static_cast<WORD>(reservoirBits + 8 * taken);
                blockIndex += taken;
            } else {
                RefillAcrossBlocks();
            }
        }
        WORD code = static_cast<WORD>(reservoir & ((1u << codeWidth) - 1));
        reservoir >>= codeWidth;
        reservoirBits = static_cast<WORD>(reservoirBits - codeWidth);
        return code;
    }

    void Reset() {
        codeWidth = initialWidth;
        nextCode = static_cast<WORD>(endCode + 1);
        hasPrevious = false;
    }

    // Adds "previous string, then `last`" unless the table is full (codes then stay 12 bits
    // until a clear code), widening the codes when the next one needs a bit more.
    void Grow(BYTE last) {
        if (nextCode >= TABLE_ENTRIES) return;
        const LzwEntry& previous = entries[previousCode];
        LzwEntry& entry = entries[nextCode];
        // Bytes past a string's end in its chunk are always 0, so the new byte is or-ed in
        // (byte i of a chunk is bits 8i..8i+7); a full chunk starts a new one.
        UINT used = previous.length % CHUNK;
        unsigned long long added = static_cast<unsigned long long>(last) << (8 * used);
        entry.chunk = used != 0 ? previous.chunk | added : added;
        entry.head = used != 0 ? previous.head : previousCode;
        entry.length = static_cast<WORD>(previous.length + 1);
        entry.first = previous.first;
        // Codes widen as the table reaches each power of two: the first is twice the clear
        // code, since the table starts above the clear code and below its double.
        ++nextCode;
        if ((nextCode & (nextCode - 1)) == 0 && codeWidth < MAX_CODE_WIDTH) ++codeWidth;
    }

    // Reads codes up to the next one that stands for a string and answers that code (its
    // entry), or TABLE_ENTRIES after the end code.
    WORD TakeString() {
        for (;;) {
            WORD code = NextCode();
            if (static_cast<unsigned>(code - clearCode) < 2u) {
                if (code == endCode) {
                    lzw.ended = true;
                    return TABLE_ENTRIES;
                }
                Reset();
                continue;
            }
            if (!hasPrevious) [[unlikely]] {
                // The first code of the image or after a clear code: output as it is, no entry.
                // Only damaged data starts with a non-literal; it counts as the literal of its
                // low bits.
                if (code > endCode) code = static_cast<WORD>(code & (clearCode - 1));
                previousCode = code;
                hasPrevious = true;
                return code;
            }
            if (code < nextCode) {
                Grow(entries[code].first);
                previousCode = code;
                return code;
            }
            // Not yet in the table: the previous string and its own first byte, made now.
            WORD made = nextCode;
            Grow(entries[previousCode].first);
            previousCode = made;
            return made;
        }
    }
};

// Fills `count` pixels of the unpacked row, pending bytes first.
void DecodeBytes(BYTE* out, UINT count) {
    UINT left = count;
    if (lzw.pendingAt < lzw.pendingEnd) {
        UINT n = std::min<UINT>(left, lzw.pendingEnd - lzw.pendingAt);
        std::memcpy(out, tables.pending + lzw.pendingAt, n);
        lzw.pendingAt = static_cast<WORD>(lzw.pendingAt + n);
        out += n;
        left -= n;
    }
    CodeReader reader;
    // Only the end code ends the decoder during the loop, and it leaves the loop at once.
    bool ended = lzw.ended;
    while (left > 0 && !ended) {
        WORD string = reader.TakeString();
        if (string == TABLE_ENTRIES) break;
        const LzwEntry& entry = reader.entries[string];
        UINT length = entry.length;
        if (length <= left) {
            WriteString(reader.entries, entry, out);
            out += length;
            left -= length;
        } else {
            WriteString(reader.entries, entry, tables.pending);
            std::memcpy(out, tables.pending, left);
            lzw.pendingAt = static_cast<WORD>(left);
            lzw.pendingEnd = static_cast<WORD>(length);
            out += left;
            left = 0;
        }
    }
    reader.Store();
    std::memset(out, 0, left);  // after the end code every pixel is 0
}

// Eight pixels (a chunk, the first lowest) as four bytes of two pixels each, the first of a pair
// in the high nibble: each 16-bit lane gathers its pair's byte, then the lanes close up.
std::uint32_t PackEightNibbles(unsigned long long pixels) {
    unsigned long long nibbles = pixels & 0x0F0F0F0F0F0F0F0Full;
    unsigned long long pairs = ((nibbles << 4) | (nibbles >> 8)) & 0x00FF00FF00FF00FFull;
    unsigned long long quads = (pairs | (pairs >> 8)) & 0x0000FFFF0000FFFFull;
    return static_cast<std::uint32_t>(quads | (quads >> 16));
}

// Two pixels a byte, the first in the high nibble; an odd last pixel leaves the low one 0. Eight
// pixels a step, then the pairs that are left one by one.
void PackNibbles(const BYTE* in, WORD count, BYTE* out) {
    WORD pairs = count / 2u;
    WORD i = 0;
    for (; i + 4u <= pairs; i = static_cast<WORD>(i + 4)) {
        unsigned long long pixels = 0;
        std::memcpy(&pixels, in + 2 * i, CHUNK);
        std::uint32_t packed = PackEightNibbles(pixels);
        std::memcpy(out + i, &packed, sizeof packed);
    }
    for (; i < pairs; ++i) out[i] = static_cast<BYTE>(in[2 * i] << 4 | (in[2 * i + 1] & 0x0F));
    if (count % 2 != 0) out[pairs] = static_cast<BYTE>(in[count - 1] << 4);
}

}  // namespace

void StartLzwImage(BYTE codeSize, HFILE file) {
    lzw = LzwState{};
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
    for (WORD literal = 0; literal < lzw.clearCode; ++literal) {
        BYTE pixel = static_cast<BYTE>(literal);  // a pixel is the low 8 bits of its code
        tables.entries[literal] = LzwEntry{pixel, 1, 0, pixel};
    }
    ResetTable();
}

WORD DecodeLzwRow(BYTE* destination, WORD count) {
    DecodeBytes(tables.row, count);
    if (lzw.nibbles) {
        PackNibbles(tables.row, count, destination);
    } else {
        std::memcpy(destination, tables.row, count);
    }
    return lzw.errors;
}
