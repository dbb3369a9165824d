// cursors.h: the cursor objects of one machine: the system cursors and the cursors loaded from
// modules, each a 32 x 32 image with its AND and XOR masks and its hot spot.
// Owns: the cursor table (CURSOR_HANDLES), a member of the booted platform::System.
// Invariants: the system cursors exist for the whole boot under fixed handles and are never
// destroyed; a module cursor exists once per resource (keyed by the module's serial, so a
// reloaded module never meets its predecessor's cursors) with a count of its loads, and keeps its
// own copy of the image, so it stays drawable after its module is freed.
// Elsewhere: decoding resources (cursor_resource.h), the system shapes (system_cursors.h), the
// flat calls (platform/api/user_cursors.h), showing the cursor (USER's input and drawing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/api/win_types.h"
#include "platform/base/handle_table.h"
#include "platform/user/cursor_format.h"

namespace platform::user {

struct CursorImage {
    CursorBitmap masks;  // top row first, leftmost pixel in the high bit
    POINT hotSpot{0, 0};
};

// What a pixel of the cursor does to the screen under it: the AND mask keeps (1) or clears (0)
// the screen, then the XOR mask flips it (1) or leaves it (0).
enum class CursorPixel { Black, White, Transparent, Inverted };

// The pixel at (x, y) of the 32 x 32 image; outside it, Transparent.
CursorPixel PixelAt(const CursorImage& image, int x, int y);

class CursorTable {
public:
    CursorTable();
    ~CursorTable();
    CursorTable(const CursorTable&) = delete;
    CursorTable& operator=(const CursorTable&) = delete;

    // A system cursor by its IDC_ number; 0 when there is no such cursor.
    HCURSOR System(WORD id) const;
    // The module's cursor resource, loaded or counted once more; 0 when it cannot be (logged).
    HCURSOR LoadFromModule(HINSTANCE module, LPCSTR name);

    enum class Destroyed { Done, Unknown, Shared };
    Destroyed Destroy(HCURSOR cursor);

    const CursorImage* Find(HCURSOR cursor) const;
    // Every cursor there is, the system's shared ones included.
    std::size_t Count() const { return m_cursors.Size(); }

private:
    struct Cursor {
        CursorImage image;
        bool shared = false;  // a system cursor
        unsigned loads = 0;
        std::pair<std::uint32_t, std::size_t> source{0, 0};  // module serial, directory entry
    };

    base::HandleTable<Cursor> m_cursors;
    std::map<std::pair<std::uint32_t, std::size_t>, HCURSOR> m_loaded;
    HCURSOR m_arrow = 0;
    HCURSOR m_wait = 0;
};

// For USER's drawing and SetCursor: the image of a live cursor, nullptr for an unknown handle.
const CursorImage* FindCursor(HCURSOR cursor);

}  // namespace platform::user
