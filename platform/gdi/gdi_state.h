// gdi_state.h: the state of GDI on one booted machine: the screen, the palette manager, the fonts,
// the table of GDI handles (DCs and objects) and the stock objects, and USER's palette listener.
// Invariants: stock objects live as long as the machine; every handle in the table is of one kind;
// a DC's selected objects are live. Created after the kernel and before USER.
// Elsewhere: the flat calls (*_api.cpp), each concept's file.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/api/win_types.h"
#include "platform/base/handle_table.h"
#include "platform/gdi/gdi_object.h"

namespace platform {
class System;
}

namespace platform::gdi {

class Screen;
class PaletteManager;
class FontLibrary;
class DeviceContext;
class LogicalPalette;
class Bitmap;
class Font;

constexpr int STOCK_OBJECT_COUNT = 17;  // GetStockObject ids 0..16

class GdiState {
public:
    explicit GdiState(System& system);
    ~GdiState();
    GdiState(const GdiState&) = delete;
    GdiState& operator=(const GdiState&) = delete;

    Screen& GetScreen() { return *m_screen; }
    PaletteManager& Palettes() { return *m_palettes; }
    FontLibrary& Fonts() { return *m_fonts; }
    bool IsPaletteDevice() const;
    int LogPixelsX() const { return m_logPixels; }
    int LogPixelsY() const { return m_logPixels; }

    // Takes an object into the handle table; 0 when no handle is left.
    HGDIOBJ Add(std::unique_ptr<GdiObject> object);
    std::unique_ptr<GdiObject> Remove(HGDIOBJ handle) { return m_objects.Remove(handle); }
    GdiObject* Find(HGDIOBJ handle) const { return m_objects.Find(handle); }
    DeviceContext* FindDC(HDC hdc) const;
    // FindDC for a flat call: an unknown handle is logged as "CALL: unknown device context".
    DeviceContext* FindDCFor(HDC hdc, const char* call) const;
    Brush* FindBrush(HBRUSH h) const;
    LogicalPalette* FindPalette(HPALETTE h) const;
    Bitmap* FindBitmap(HBITMAP h) const;
    Font* FindFont(HFONT h) const;

    HGDIOBJ Stock(int id) const;  // 0 for an id with no stock object
    // Every object there is (device contexts included), the stock objects too.
    std::size_t ObjectCount() const { return m_objects.Size(); }
    HBITMAP DefaultBitmap() const { return m_defaultBitmap; }

    // A new DC with the stock objects selected; 0 when no handle is left.
    HDC CreateDC(std::unique_ptr<DeviceContext> dc);
    // Deselects everything from a DC and frees it.
    bool DestroyDC(HDC hdc);

    // Every DC's selected objects are live and of their kind, each object's selection count is
    // the number of DCs holding it, and the static colours are in place.
    bool CheckInvariants() const;

    void SetPaletteListener(std::function<void(HWND)> listener) { m_paletteListener = std::move(listener); }
    void NotifyPaletteChanged(HWND realizingWindow);

private:
    void CreateStockObjects();

    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<PaletteManager> m_palettes;
    std::unique_ptr<FontLibrary> m_fonts;
    base::HandleTable<GdiObject> m_objects;
    std::array<HGDIOBJ, STOCK_OBJECT_COUNT> m_stock{};
    HBITMAP m_defaultBitmap = 0;
    int m_logPixels = 96;
    std::function<void(HWND)> m_paletteListener;
    int m_notifyDepth = 0;
};

// GDI of the current machine.
GdiState& Gdi();

}  // namespace platform::gdi
