// cursor_file.cpp: the .CUR reader, through the platform's byte cursor and bitmap checker, so
// the compiler refuses exactly the cursors that LoadCursor would refuse.
#include "tools/resource_compiler/cursor_file.h"

#include "platform/base/byte_cursor.h"
#include "platform/base/checked_size.h"
#include "platform/user/cursor_format.h"

namespace rc {

namespace {

constexpr unsigned FILE_HEADER_BYTES = 6;
constexpr unsigned FILE_ENTRY_BYTES = 16;
// A cursor image of 32 x 32 pixels is 304 bytes; anything near this limit is not one.
constexpr std::uint32_t MAX_IMAGE_BYTES = 64 * 1024;

}  // namespace

const char* ReadCursorFile(const std::vector<std::uint8_t>& file, CursorFileImage& out) {
    using namespace platform::base;
    if (file.size() > 0xFFFFFFFFu) return "the cursor file is too large";
    const auto fileSize = static_cast<std::uint32_t>(file.size());
    ByteCursor header = MakeCursor(file.data(), fileSize);
    std::uint16_t reserved = TakeU16(header);
    std::uint16_t type = TakeU16(header);
    std::uint16_t count = TakeU16(header);
    if (header.shortRead) return "the cursor file is cut short";
    if (reserved != 0 || type != platform::user::CURSOR_DIRECTORY_TYPE || count == 0) return "not a cursor file";

    for (std::uint16_t i = 0; i < count; ++i) {
        ByteCursor entry = MakeCursor(file.data(), fileSize);
        Skip(entry, FILE_HEADER_BYTES + FILE_ENTRY_BYTES * i);
        std::uint8_t width = TakeU8(entry);
        std::uint8_t height = TakeU8(entry);
        Skip(entry, 2);  // colour count and reserved byte: the bitmap header says what counts
        std::uint16_t hotX = TakeU16(entry);
        std::uint16_t hotY = TakeU16(entry);
        std::uint32_t imageSize = TakeU32(entry);
        std::uint32_t imageOffset = TakeU32(entry);
        if (entry.shortRead) return "the cursor file is cut short";
        if (width != platform::user::CURSOR_SIZE || height != platform::user::CURSOR_SIZE) continue;

        std::uint32_t imageEnd = 0;
        if (imageSize > MAX_IMAGE_BYTES || !CheckedAdd(imageOffset, imageSize, imageEnd) || imageEnd > fileSize) {
            return "the cursor file's image lies outside the file";
        }
        if (hotX >= platform::user::CURSOR_SIZE || hotY >= platform::user::CURSOR_SIZE) {
            return "the cursor's hot spot lies outside it";
        }
        ByteCursor image = MakeCursor(file.data(), fileSize);
        Skip(image, imageOffset);
        std::vector<std::uint8_t> bitmap(imageSize);
        TakeBytes(image, bitmap.data(), imageSize);
        ByteCursor check = MakeCursor(bitmap.data(), imageSize);
        platform::user::CursorBitmap masks;
        platform::user::CursorBitmapError error = platform::user::ReadCursorBitmap(check, masks);
        if (error != platform::user::CursorBitmapError::None) return platform::user::DescribeCursorBitmapError(error);
        out.hotSpotX = hotX;
        out.hotSpotY = hotY;
        out.bitmap = std::move(bitmap);
        return nullptr;
    }
    return "the cursor file has no 32 x 32 image";
}

}  // namespace rc
