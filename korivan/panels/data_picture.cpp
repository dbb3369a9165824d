// data_picture.cpp: opening a "DATA" picture: the 14-byte file header gives the bits offset, the
// 40-byte information header the size and depth; all of it is checked against the resource size.
#include "korivan/panels/data_picture.h"

#include "korivan/host/library_state.h"
#include "platform/api/kernel_resources.h"
#include "platform/base/byte_cursor.h"
#include "platform/base/checked_size.h"
#include "platform/base/dib_header.h"

namespace {

constexpr DWORD FILE_HEADER_SIZE = 14;
constexpr DWORD INFO_HEADER_SIZE = platform::base::DIB_HEADER_BYTES;
// The library's own pictures: every depth the DIB calls draw, up to 16384 pixels a side, and a
// colour table of up to 256 entries, all of which must be in the resource.
constexpr platform::base::DibLimits DATA_PICTURE_LIMITS{
    16384,
    platform::base::DibDepth(1) | platform::base::DibDepth(4) | platform::base::DibDepth(8) |
        platform::base::DibDepth(24),
    platform::base::SurplusColours::RefuseAboveLargestTable};

// The bytes a DIB of this layout needs: its colour table after the header, and its rows.
bool PictureFits(const platform::base::DibLayout& layout, DWORD bitsOffset, DWORD size) {
    if (FILE_HEADER_SIZE + INFO_HEADER_SIZE + layout.tableEntries * 4 > size) return false;
    DWORD end = 0;
    if (!platform::base::CheckedAdd(bitsOffset, layout.imageBytes, end)) return false;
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
    platform::base::ByteCursor headerBytes = platform::base::MakeCursor(&header, sizeof header);
    platform::base::DibLayout layout{};
    if (cursor.shortRead ||
        platform::base::ReadDibHeader(headerBytes, DATA_PICTURE_LIMITS, layout) != platform::base::DibProblem::None ||
        !PictureFits(layout, bitsOffset, size)) {
        UnlockResource(loaded);
        FreeResource(loaded);
        return {};
    }
    DataPicture picture{};
    picture.loaded = loaded;
    picture.bits = bytes + bitsOffset;
    picture.width = layout.width;
    picture.height = layout.height;
    picture.info.header = header;
    platform::base::TakeBytes(cursor, picture.info.colours, layout.tableEntries * sizeof(RGBQUAD));
    return picture;
}

void CloseDataPicture(const DataPicture& picture) {
    if (picture.loaded == 0) return;
    UnlockResource(picture.loaded);
    FreeResource(picture.loaded);
}
