// gif_image.cpp: the image decoder: seeks to the image data and has the LZW decoder write each
// row straight to its place in the bitmap (GIF row r, 0 at the top, is bitmap row height - 1 - r).
// The padding at the end of each bitmap row is left as the caller's zero-filled block has it. Writes stay inside the destination's context->size bytes.
#include "korivan/pictures/gif_image.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#include "korivan/pictures/lzw_decoder.h"
#include "platform/api/kernel_diagnostics.h"
#include "platform/api/kernel_files.h"

namespace {

constexpr BYTE INTERLACED = 0x40;

struct InterlacePass {
    DWORD firstRow;
    DWORD step;
};
constexpr InterlacePass INTERLACE_PASSES[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
constexpr InterlacePass SEQUENTIAL_PASS[] = {{0, 1}};

}  // namespace

LONG DecodeGifImage(GifReaderContext* context, BYTE* destination) {
    if (context == nullptr) return GIF_NO_CONTEXT;
    if ((context->requests & GIF_REQ_DECODE) == 0) return GIF_NOT_READABLE;
    const BITMAPINFOHEADER& header = context->header;
    DWORD width = static_cast<DWORD>(header.biWidth);
    DWORD height = static_cast<DWORD>(header.biHeight);
    DWORD stride = GifBitmapStride(header);
    DWORD imageBytes = stride * height;
    if (destination == nullptr) return static_cast<LONG>(imageBytes);
    if (context->file == 0 || context->size < imageBytes || width == 0) return GIF_NO_CONTEXT;
    // The row decoder packs by code size; a header that says otherwise would make its rows
    // longer than the bitmap's.
    WORD packedBits = context->codeSize <= 4 ? 4 : 8;
    if (header.biBitCount != packedBits) return GIF_NO_CONTEXT;

    DWORD rowLength = (width * header.biBitCount + 7) / 8;  // what DecodeLzwRow writes for width pixels
    HFILE file = context->file;
    LONG result = 0;
    if (_llseek(file, static_cast<LONG>(context->imageDataPosition), 0) != static_cast<LONG>(context->imageDataPosition)) {
        result = GIF_SHORT_READ;
        ReportRefusal(context->path, "the image data cannot be reached");
    } else {
        StartLzwImage(context->codeSize, file);
        bool interlaced = (context->imageDescriptor[9] & INTERLACED) != 0;
        const InterlacePass* passes = interlaced ? INTERLACE_PASSES : SEQUENTIAL_PASS;
        std::size_t passCount = interlaced ? std::size(INTERLACE_PASSES) : std::size(SEQUENTIAL_PASS);
        for (std::size_t p = 0; p < passCount && result == 0; ++p) {
            for (DWORD r = passes[p].firstRow; r < height; r += passes[p].step) {
                BYTE* row = destination + (height - 1 - r) * stride;
                if (WORD failure = DecodeLzwRow(row, static_cast<WORD>(width)); failure != 0) {
                    // The row whose decoding failed is left as the caller's zero-filled block had it.
                    std::memset(row, 0, rowLength);
                    result = GIF_SHORT_READ;
                    ReportRefusal(context->path, (failure & LZW_BAD_DATA) != 0 ? "the image's codes cannot be decoded"
                                                                               : "the image data ends before its last pixel");
                    break;
                }
            }
        }
    }
    context->dataEndPosition = static_cast<DWORD>(_llseek(file, 0, 1));
    context->requests &= static_cast<WORD>(~GIF_REQ_DECODE);
    return result;
}
