// gdi_object.h: what a GDI handle stands for. Device contexts, brushes, palettes, bitmaps and fonts
// share one handle table, so a handle of the wrong kind is refused by a kind check, never misread.
// Invariants: a stock object is never freed; an object counts the device contexts it is selected
// into, and is not freed while that count is above zero.
// Elsewhere: each kind's record (brush here; palette_manager.h, bitmap.h, font.h, device_context.h).
#pragma once

#include "platform/api/win_types.h"

namespace platform::gdi {

enum class ObjectKind { DeviceContext, Brush, Palette, Bitmap, Font };

class GdiObject {
public:
    explicit GdiObject(ObjectKind kind) : m_kind(kind) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    ObjectKind Kind() const { return m_kind; }
    bool IsStock() const { return m_stock; }
    void MarkStock() { m_stock = true; }
    int SelectionCount() const { return m_selections; }
    void AddSelection() { ++m_selections; }
    void DropSelection() {
        if (m_selections > 0) --m_selections;
    }

private:
    ObjectKind m_kind;
    bool m_stock = false;
    int m_selections = 0;
};

// A solid or hollow brush; patterns and hatches are not offered.
class Brush : public GdiObject {
public:
    Brush(COLORREF colour, bool hollow) : GdiObject(ObjectKind::Brush), m_colour(colour), m_hollow(hollow) {}
    COLORREF Colour() const { return m_colour; }
    bool IsHollow() const { return m_hollow; }

private:
    COLORREF m_colour;
    bool m_hollow;
};

}  // namespace platform::gdi
