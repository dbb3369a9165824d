// gif_bitmap.cpp: one GIF reading: open and read the header, load the colour table, decode into
// a packed bitmap in one block, close. The reader context lives in its own block for the reading.
#include "korivan/pictures/gif_bitmap.h"

#include <cstring>

#include "korivan/pictures/gif_image.h"
#include "korivan/pictures/gif_reader.h"
#include "platform/api/kernel_diagnostics.h"
#include "platform/api/kernel_memory.h"
#include "platform/base/bounded_copy.h"

namespace {

void CloseFile(GifReaderContext* context) {
    context->requests = GIF_REQ_CLOSE;
    ServeGifRequests(context, nullptr);
}

// Decodes the image the context describes into a new bitmap block (0 when it cannot be had or
// the image cannot be decoded whole).
HGLOBAL DecodeIntoBitmap(GifReaderContext* context) {
    HGLOBAL tableBlock = LoadGifColourTable(context);
    if (tableBlock == 0) return 0;
    DWORD tableBytes = context->size;
    context->requests = GIF_REQ_DECODE;
    DWORD imageBytes = static_cast<DWORD>(DecodeGifImage(context, nullptr));
    // At most 40 + 32768 x 32767 + 1024 bytes: no 32-bit overflow.
    HGLOBAL bitmapBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + tableBytes + imageBytes);
    BYTE* bitmap = bitmapBlock != 0 ? static_cast<BYTE*>(GlobalLock(bitmapBlock)) : nullptr;
    if (bitmap == nullptr) ReportRefusal(context->path, "not enough memory for the picture");
    const void* table = GlobalLock(tableBlock);
    LONG decoded = GIF_NO_CONTEXT;
    if (bitmap != nullptr && table != nullptr) {
        std::memcpy(bitmap, &context->header, sizeof(BITMAPINFOHEADER));
        hmemcpy(bitmap + sizeof(BITMAPINFOHEADER), table, static_cast<LONG>(tableBytes));
        context->size = imageBytes;
        decoded = DecodeGifImage(context, bitmap + sizeof(BITMAPINFOHEADER) + tableBytes);
    }
    if (table != nullptr) GlobalUnlock(tableBlock);
    GlobalFree(tableBlock);
    if (bitmap != nullptr) GlobalUnlock(bitmapBlock);
    if (decoded != 0 && bitmapBlock != 0) {
        GlobalFree(bitmapBlock);
        return 0;
    }
    return bitmapBlock;
}

}  // namespace

HGLOBAL LoadGifBitmap(LPCSTR path) {
    HGLOBAL contextBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(GifReaderContext));
    if (contextBlock == 0) {
        ReportRefusal(path, "not enough memory to read it");
        return 0;
    }
    auto* context = static_cast<GifReaderContext*>(GlobalLock(contextBlock));
    HGLOBAL bitmapBlock = 0;
    // A path that does not fit whole would name another file: refused rather than cut.
    if (context != nullptr && path != nullptr && platform::base::CopyBounded(context->path, sizeof context->path, path)) {
        context->requests = GIF_REQ_OPEN | GIF_REQ_HEADER;
        if (ServeGifRequests(context, nullptr) == 0) bitmapBlock = DecodeIntoBitmap(context);
        CloseFile(context);
    } else if (context != nullptr && path != nullptr) {
        ReportRefusal(path, "the name is longer than 127 characters");
    }
    if (context != nullptr) GlobalUnlock(contextBlock);
    GlobalFree(contextBlock);
    return bitmapBlock;
}
