// gif_reader.cpp: serves a reader context's requests: opening the file, reading the header, the
// first image's descriptor and code size, and the colour table; closing.
// The bitmap the header request describes (the decisions where the GIF and DIB formats meet):
// - bits a pixel follow the LZW code size, since that is what fixes the pixel values the data
//   can hold and how the row decoder packs them: 4 (two pixels a byte, a 16-entry table) for code
//   sizes up to 4, else 8 (a 256-entry table). So 2-, 4- and 8-colour images are 4-bit bitmaps
//   like 16-colour ones, and packing, bit count and row length always agree;
// - the table's first min(file colours, entries) entries are the file's, every later entry i is
//   the grey (i, i, i); realColourCount records the file's count when it is the smaller;
// - refused as not readable: an image with neither a local nor a global colour table, a code size
//   outside 2..11 (a 4096-entry table of 12-bit codes serves no other), a width or height of 0 or
//   above 32767 (the largest DIB side); a file that ends inside its colour table is a short read.
#include "korivan/pictures/gif_reader.h"

#include <cstring>

#include "korivan/pictures/dib_palette.h"
#include "platform/api/kernel_diagnostics.h"
#include "platform/api/kernel_files.h"
#include "platform/api/kernel_memory.h"

namespace {

constexpr BYTE IMAGE_SEPARATOR = 0x2C;
constexpr BYTE EXTENSION_INTRODUCER = 0x21;
constexpr BYTE COLOUR_TABLE_PRESENT = 0x80;
constexpr BYTE COLOUR_TABLE_SIZE_BITS = 0x07;
constexpr BYTE MIN_CODE_SIZE = 2;
constexpr BYTE MAX_CODE_SIZE = 11;
constexpr BYTE MAX_NIBBLE_CODE_SIZE = 4;  // pixel values below 16
constexpr WORD MAX_GIF_SIDE = 32767;

WORD ReadU16(const BYTE* at) { return static_cast<WORD>(at[0] | (at[1] << 8)); }

// 3 x 2^(bits + 1): the bytes of a colour table whose size field is `bits`.
DWORD ColourTableBytes(BYTE sizeBits) { return 3u << ((sizeBits & COLOUR_TABLE_SIZE_BITS) + 1); }

bool ReadAt(HFILE file, DWORD position, void* buffer, UINT count) {
    return _llseek(file, static_cast<LONG>(position), 0) == static_cast<LONG>(position) &&
           _lread(file, buffer, count) == count;
}

// Every refusal of a file is said once, where it is found, under the file's name.
INT Refuse(const GifReaderContext& context, INT result, LPCSTR reason) {
    ReportRefusal(context.path, reason);
    return result;
}

INT OpenRequested(GifReaderContext& context) {
    if (context.file != 0) return 0;
    OFSTRUCT ofs{};
    HFILE file = OpenFile(context.path, &ofs, OF_READ);
    if (file == HFILE_ERROR) return Refuse(context, GIF_CANNOT_OPEN, DescribeDosError(ofs.nErrCode));
    context.file = static_cast<WORD>(file);
    context.lastResult = static_cast<WORD>(file);
    return 0;
}

void DescribeBitmap(GifReaderContext& context, WORD width, WORD height, BYTE tableSizeBits) {
    WORD bitCount = context.codeSize <= MAX_NIBBLE_CODE_SIZE ? 4 : 8;
    WORD entries = static_cast<WORD>(1u << bitCount);
    WORD fileColours = static_cast<WORD>(2u << tableSizeBits);
    context.realColourCount = fileColours < entries ? fileColours : 0;

    BITMAPINFOHEADER& h = context.header;
    h = BITMAPINFOHEADER{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = bitCount;
    h.biCompression = BI_RGB;
    h.biSizeImage = GifBitmapStride(h) * height;  // below 2^31: both sides <= 32767
    h.biClrUsed = DibColourCount(&h);
}

INT ReadHeader(GifReaderContext& context) {
    if (context.file == 0) return GIF_CANNOT_OPEN;
    HFILE file = context.file;
    if (!ReadAt(file, 0, context.gifHeader, GIF_HEADER_BYTES))
        return Refuse(context, GIF_SHORT_READ, "the file ends inside its header");
    // Only the version's last letter is looked at, so 87a and 89a both pass.
    if (std::memcmp(context.gifHeader, "GIF", 3) != 0 || context.gifHeader[5] != 'a')
        return Refuse(context, GIF_NOT_READABLE, "not a GIF file");
    BYTE screenFlags = context.gifHeader[10];
    DWORD position = GIF_HEADER_BYTES;
    if ((screenFlags & COLOUR_TABLE_PRESENT) != 0) position += ColourTableBytes(screenFlags);
    if (!ReadAt(file, position, context.imageDescriptor, GIF_DESCRIPTOR_BYTES))
        return Refuse(context, GIF_SHORT_READ, "the file ends before its first image");
    if (context.imageDescriptor[0] == EXTENSION_INTRODUCER)
        return Refuse(context, GIF_NOT_READABLE, "an extension block stands before the first image");
    if (context.imageDescriptor[0] != IMAGE_SEPARATOR)
        return Refuse(context, GIF_NOT_READABLE, "no image follows the colour table");
    position += GIF_DESCRIPTOR_BYTES;

    WORD width = ReadU16(context.imageDescriptor + 5);
    WORD height = ReadU16(context.imageDescriptor + 7);
    BYTE imageFlags = context.imageDescriptor[9];
    BYTE tableSizeBits = 0;
    if ((imageFlags & COLOUR_TABLE_PRESENT) != 0) {
        context.colourTablePosition = position;
        tableSizeBits = imageFlags & COLOUR_TABLE_SIZE_BITS;
        position += ColourTableBytes(tableSizeBits);
    } else if ((screenFlags & COLOUR_TABLE_PRESENT) != 0) {
        context.colourTablePosition = GIF_HEADER_BYTES;
        tableSizeBits = screenFlags & COLOUR_TABLE_SIZE_BITS;
    } else {
        return Refuse(context, GIF_NOT_READABLE, "the image has no colour table");
    }
    if (!ReadAt(file, position, &context.codeSize, 1))
        return Refuse(context, GIF_SHORT_READ, "the file ends before its image data");
    if (context.codeSize < MIN_CODE_SIZE || context.codeSize > MAX_CODE_SIZE)
        return Refuse(context, GIF_NOT_READABLE, "the image's code size is outside 2..11");
    if (width == 0 || height == 0 || width > MAX_GIF_SIDE || height > MAX_GIF_SIDE)
        return Refuse(context, GIF_NOT_READABLE, "the image's width or height is 0 or above 32767");
    context.imageDataPosition = position + 1;
    DescribeBitmap(context, width, height, tableSizeBits);
    return 0;
}

INT ReadColourTable(GifReaderContext& context, RGBQUAD* destination) {
    WORD entries = DibColourCount(&context.header);
    if (entries == 0 || entries > MAX_DIB_COLOURS) return GIF_NOT_READABLE;
    context.size = entries * 4u;
    if (destination == nullptr) return static_cast<INT>(context.size);
    if (context.file == 0) return GIF_CANNOT_OPEN;
    WORD fromFile = context.realColourCount != 0 ? context.realColourCount : entries;
    UINT tripleBytes = 3u * fromFile;
    BYTE triples[3 * MAX_DIB_COLOURS];  // the file's order: red, green, blue
    if (!ReadAt(context.file, context.colourTablePosition, triples, tripleBytes))
        return Refuse(context, GIF_SHORT_READ, "the file ends inside its colour table");
    context.lastResult = static_cast<WORD>(tripleBytes);
    for (WORD i = 0; i < entries; ++i) {
        const BYTE* rgb = triples + 3u * i;
        BYTE grey = static_cast<BYTE>(i);
        destination[i] = i < fromFile ? RGBQUAD{rgb[2], rgb[1], rgb[0], 0} : RGBQUAD{grey, grey, grey, 0};
    }
    return 0;
}

void CloseRequested(GifReaderContext& context) {
    if (context.file == 0) return;
    context.lastResult = static_cast<WORD>(_lclose(context.file));
    context.file = 0;
}

}  // namespace

DWORD GifBitmapStride(const BITMAPINFOHEADER& header) {
    return (static_cast<DWORD>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
}

INT ServeGifRequests(GifReaderContext* context, RGBQUAD* destination) {
    if (context == nullptr) return GIF_NO_CONTEXT;
    if ((context->requests & GIF_REQ_OPEN) != 0) {
        if (INT result = OpenRequested(*context); result != 0) return result;
        context->requests &= static_cast<WORD>(~GIF_REQ_OPEN);
    }
    if ((context->requests & GIF_REQ_HEADER) != 0) {
        if (INT result = ReadHeader(*context); result != 0) return result;
        context->requests &= static_cast<WORD>(~GIF_REQ_HEADER);
    }
    if ((context->requests & GIF_REQ_COLOUR_TABLE) != 0) {
        INT result = ReadColourTable(*context, destination);
        if (result < 0) return result;
        context->requests &= static_cast<WORD>(~GIF_REQ_COLOUR_TABLE);
        if (destination == nullptr) return result;  // the size; nothing read
    }
    if ((context->requests & GIF_REQ_CLOSE) != 0) {
        CloseRequested(*context);
        context->requests &= static_cast<WORD>(~GIF_REQ_CLOSE);
    }
    return 0;
}

HGLOBAL LoadGifColourTable(GifReaderContext* context) {
    if (context == nullptr) return 0;
    WORD entries = DibColourCount(&context->header);
    if (entries == 0 || entries > MAX_DIB_COLOURS) return 0;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, entries * 4u);
    if (block == 0) return static_cast<HGLOBAL>(Refuse(*context, 0, "not enough memory for its colour table"));
    auto* table = static_cast<RGBQUAD*>(GlobalLock(block));
    INT result = GIF_SHORT_READ;
    if (table != nullptr) {
        context->requests = GIF_REQ_COLOUR_TABLE;
        result = ServeGifRequests(context, table);
        GlobalUnlock(block);
    }
    if (result != 0) {
        GlobalFree(block);
        return 0;
    }
    return block;
}
