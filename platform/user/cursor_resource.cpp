// cursor_resource.cpp: cursor directory and cursor image reading, through the byte cursor.
#include "platform/user/cursor_resource.h"

#include "platform/base/byte_cursor.h"
#include "platform/user/cursor_format.h"

namespace platform::user {

const char* PickCursorImage(const BYTE* bytes, DWORD size, WORD& cursorId) {
    base::ByteCursor c = base::MakeCursor(bytes, size);
    std::uint16_t reserved = base::TakeU16(c);
    std::uint16_t type = base::TakeU16(c);
    std::uint16_t count = base::TakeU16(c);
    if (c.shortRead) return "the cursor directory is cut short";
    if (reserved != 0 || type != CURSOR_DIRECTORY_TYPE) return "the cursor directory is damaged";
    for (std::uint16_t i = 0; i < count; ++i) {
        std::uint16_t width = base::TakeU16(c);
        std::uint16_t height = base::TakeU16(c);
        std::uint16_t planes = base::TakeU16(c);
        std::uint16_t bitCount = base::TakeU16(c);
        base::Skip(c, 4);  // the image's size: the image is checked when it is read
        std::uint16_t id = base::TakeU16(c);
        if (c.shortRead) return "the cursor directory is cut short";
        if (width == CURSOR_SIZE && height == CURSOR_SIZE && planes == 1 && bitCount == 1) {
            cursorId = id;
            return nullptr;
        }
    }
    return "the cursor has no 32 x 32 two-colour image";
}

const char* DecodeCursorImage(const BYTE* bytes, DWORD size, CursorImage& out) {
    base::ByteCursor c = base::MakeCursor(bytes, size);
    std::int16_t hotX = base::TakeI16(c);
    std::int16_t hotY = base::TakeI16(c);
    if (c.shortRead) return "the cursor image is cut short";
    if (hotX < 0 || hotX >= CURSOR_SIZE || hotY < 0 || hotY >= CURSOR_SIZE) {
        return "the cursor's hot spot lies outside it";
    }
    CursorImage image;
    CursorBitmapError error = ReadCursorBitmap(c, image.masks);
    if (error != CursorBitmapError::None) return DescribeCursorBitmapError(error);
    image.hotSpot = POINT{hotX, hotY};
    out = image;
    return nullptr;
}

}  // namespace platform::user
