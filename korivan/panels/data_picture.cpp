// data_picture.cpp: opening a "DATA" picture: the 14-byte file header gives the bits offset, the
// 40-byte information header the size and depth; all of it is checked against the resource size.
#include "korivan/panels/data_picture.h"

#include "korivan/host/library_state.h"
#include "platform/api/kernel_resources.h"
#include "platform/base/byte_cursor.h"
#include "platform/base/checked_size.h"

namespace {

constexpr DWORD FILE_HEADER_SIZE = 14;
constexpr DWORD INFO_HEADER_SIZE = 40;
constexpr LONG MAX_SIDE = 16384;

DWORD ColourCount(const BITMAPINFOHEADER& header) {
    if (header.biClrUsed != 0) return header.biClrUsed;
    return header.biBitCount <= 8 ? (1u << header.biBitCount) : 0u;
}

// The bytes a DIB of this header needs: its colour table after the header, and its rows.
bool PictureFits(const BITMAPINFOHEADER& header, DWORD bitsOffset, DWORD size) {
    if (header.biSize != INFO_HEADER_SIZE || header.biWidth <= 0 || header.biWidth > MAX_SIDE) return false;
    if (header.biHeight == 0 || header.biHeight > MAX_SIDE || header.biHeight < -MAX_SIDE) return false;
    if (header.biCompression != BI_RGB) return false;
    DWORD bitCount = header.biBitCount;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24) return false;
    DWORD colours = ColourCount(header);
    if (colours > 256) return false;
    if (FILE_HEADER_SIZE + INFO_HEADER_SIZE + colours * 4 > size) return false;
    DWORD rowBits = 0, stride = 0, rowsBytes = 0, end = 0;
    DWORD rows = static_cast<DWORD>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    if (!platform::base::CheckedMul(static_cast<DWORD>(header.biWidth), bitCount, rowBits)) return false;
    stride = ((rowBits + 31) / 32) * 4;
    if (!platform::base::CheckedMul(stride, rows, rowsBytes)) return false;
    if (!platform::base::CheckedAdd(bitsOffset, rowsBytes, end)) return false;
    return bitsOffset >= FILE_HEADER_SIZE + INFO_HEADER_SIZE && end <= size;
}

}  // namespace

DataPicture OpenDataPicture(WORD id) {
    HMODULE module = Library().moduleHandle;
    HRSRC found = FindResource(module, MAKEINTRESOURCE(id), "DATA");
    if (found == 0) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = loaded != 0 ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr) {
        if (loaded != 0) FreeResource(loaded);
        return {};
    }
    DWORD size = SizeofResource(module, found);
    platform::base::ByteCursor cursor = platform::base::MakeCursor(bytes, size);
    platform::base::Skip(cursor, 10);
    DWORD bitsOffset = platform::base::TakeU32(cursor);
    BITMAPINFOHEADER header{};
    platform::base::TakeBytes(cursor, &header, sizeof header);
    if (cursor.shortRead || !PictureFits(header, bitsOffset, size)) {
        UnlockResource(loaded);
        FreeResource(loaded);
        return {};
    }
    DataPicture picture{};
    picture.loaded = loaded;
    picture.bits = bytes + bitsOffset;
    picture.width = static_cast<INT>(header.biWidth);
    picture.height = static_cast<INT>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    picture.info.header = header;
    platform::base::TakeBytes(cursor, picture.info.colours, ColourCount(header) * sizeof(RGBQUAD));
    return picture;
}

void CloseDataPicture(const DataPicture& picture) {
    if (picture.loaded == 0) return;
    UnlockResource(picture.loaded);
    FreeResource(picture.loaded);
}
