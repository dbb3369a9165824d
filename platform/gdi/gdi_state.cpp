// gdi_state.cpp: GDI's state on one machine: creation of the screen and the stock objects, the
// handle table, DC creation and destruction, and passing palette changes on to USER.
// Stock objects (GetStockObject ids): the white, light grey, grey, dark grey, black and null
// brushes (0-5), ANSI_VAR_FONT (12), SYSTEM_FONT (13), DEFAULT_PALETTE (15); besides them the
// 1 x 1 monochrome bitmap every memory DC starts with. Pens are not offered.
#include "platform/gdi/gdi_state.h"

#include <cstring>
#include <map>
#include <string>

#include "platform/api/gdi_dc.h"
#include "platform/base/bounded_copy.h"
#include "platform/base/handle_ranges.h"
#include "platform/core/system.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/font_files.h"
#include "platform/gdi/palette_manager.h"
#include "platform/gdi/screen.h"

namespace platform::gdi {

namespace {

// Nested palette notifications beyond this depth (windows realising in answer to each other
// without end) are dropped and logged instead of recursing further.
constexpr int MAX_NOTIFY_DEPTH = 8;

LOGFONT MakeLogFont(int height, int weight, const char* face) {
    LOGFONT lf{};
    lf.lfHeight = static_cast<INT>(height);
    lf.lfWeight = static_cast<INT>(weight);
    lf.lfCharSet = ANSI_CHARSET;
    base::CopyBounded(lf.lfFaceName, sizeof lf.lfFaceName, face);
    return lf;
}

}  // namespace

GdiState::GdiState(System& system)
    : m_screen(std::make_unique<Screen>(system.Config().display, system.Config().screenWidth,
                                        system.Config().screenHeight)),
      m_palettes(std::make_unique<PaletteManager>()),
      m_fonts(std::make_unique<FontLibrary>(FontFolders())),
      m_objects(base::GDI_HANDLES.first, base::GDI_HANDLES.last, base::GDI_HANDLES.step),
      m_logPixels(system.Config().fonts == FontSetting::Large ? 120 : 96) {
    CreateStockObjects();
}

GdiState::~GdiState() = default;

bool GdiState::IsPaletteDevice() const { return m_screen->Mode() == DisplayMode::Palette256; }

void GdiState::CreateStockObjects() {
    auto addStock = [&](std::unique_ptr<GdiObject> object) {
        object->MarkStock();
        return Add(std::move(object));
    };
    m_stock[WHITE_BRUSH] = addStock(std::make_unique<Brush>(RGB(255, 255, 255), false));
    m_stock[LTGRAY_BRUSH] = addStock(std::make_unique<Brush>(RGB(192, 192, 192), false));
    m_stock[GRAY_BRUSH] = addStock(std::make_unique<Brush>(RGB(128, 128, 128), false));
    m_stock[DKGRAY_BRUSH] = addStock(std::make_unique<Brush>(RGB(64, 64, 64), false));
    m_stock[BLACK_BRUSH] = addStock(std::make_unique<Brush>(RGB(0, 0, 0), false));
    m_stock[NULL_BRUSH] = addStock(std::make_unique<Brush>(0, true));
    m_stock[ANSI_VAR_FONT] = addStock(std::make_unique<Font>(MakeLogFont(12, FW_NORMAL, "MS Sans Serif")));
    m_stock[SYSTEM_FONT] = addStock(std::make_unique<Font>(MakeLogFont(16, FW_BOLD, "System")));

    std::vector<PaletteEntry> statics;
    std::vector<std::uint8_t> slots;
    for (int i = 0; i < STATIC_COLOUR_COUNT; ++i) {
        statics.push_back(PaletteEntry{StaticColours()[i], 0});
        slots.push_back(static_cast<std::uint8_t>(StaticSlot(i)));
    }
    auto palette = std::make_unique<LogicalPalette>(std::move(statics));
    palette->SetMap(std::move(slots));
    m_stock[DEFAULT_PALETTE] = addStock(std::move(palette));
    m_defaultBitmap = addStock(std::make_unique<Bitmap>(PixelFormat::Mono1, 1, 1));
}

HGDIOBJ GdiState::Add(std::unique_ptr<GdiObject> object) { return m_objects.Add(std::move(object)); }

template <typename T>
static T* FindOfKind(const base::HandleTable<GdiObject>& table, HGDIOBJ handle, ObjectKind kind) {
    GdiObject* object = table.Find(handle);
    return object && object->Kind() == kind ? static_cast<T*>(object) : nullptr;
}

DeviceContext* GdiState::FindDC(HDC hdc) const {
    return FindOfKind<DeviceContext>(m_objects, hdc, ObjectKind::DeviceContext);
}
DeviceContext* GdiState::FindDCFor(HDC hdc, const char* call) const {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) Sys().Log().Error(std::string(call) + ": unknown device context");
    return dc;
}
Brush* GdiState::FindBrush(HBRUSH h) const { return FindOfKind<Brush>(m_objects, h, ObjectKind::Brush); }
LogicalPalette* GdiState::FindPalette(HPALETTE h) const {
    return FindOfKind<LogicalPalette>(m_objects, h, ObjectKind::Palette);
}
Bitmap* GdiState::FindBitmap(HBITMAP h) const { return FindOfKind<Bitmap>(m_objects, h, ObjectKind::Bitmap); }
Font* GdiState::FindFont(HFONT h) const { return FindOfKind<Font>(m_objects, h, ObjectKind::Font); }

HGDIOBJ GdiState::Stock(int id) const {
    if (id < 0 || id >= STOCK_OBJECT_COUNT) return 0;
    return m_stock[static_cast<std::size_t>(id)];
}

HDC GdiState::CreateDC(std::unique_ptr<DeviceContext> dc) {
    DeviceContext& ref = *dc;
    ref.brush = m_stock[WHITE_BRUSH];
    ref.font = m_stock[SYSTEM_FONT];
    ref.palette = m_stock[DEFAULT_PALETTE];
    if (ref.DcType() == DcKind::Memory) ref.bitmap = m_defaultBitmap;
    HDC hdc = Add(std::move(dc));
    if (hdc == 0) return 0;
    for (HGDIOBJ selected : {ref.brush, ref.font, ref.palette, ref.bitmap}) {
        if (GdiObject* object = Find(selected)) object->AddSelection();
    }
    return hdc;
}

bool GdiState::DestroyDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return false;
    for (HGDIOBJ selected : {dc->brush, dc->font, dc->palette, dc->bitmap}) {
        if (GdiObject* object = Find(selected)) object->DropSelection();
    }
    m_objects.Remove(hdc);
    return true;
}

bool GdiState::CheckInvariants() const {
    std::map<HGDIOBJ, int> held;
    bool ok = m_palettes->CheckInvariants();
    m_objects.ForEach([&](HGDIOBJ, const GdiObject& object) {
        if (object.Kind() != ObjectKind::DeviceContext) return;
        const auto& dc = static_cast<const DeviceContext&>(object);
        ok = ok && FindBrush(dc.brush) && FindFont(dc.font) && FindPalette(dc.palette);
        ok = ok && (dc.DcType() == DcKind::Memory ? FindBitmap(dc.bitmap) != nullptr : dc.bitmap == 0);
        for (HGDIOBJ selected : {dc.brush, dc.font, dc.palette, dc.bitmap}) {
            if (selected != 0) ++held[selected];
        }
    });
    m_objects.ForEach([&](HGDIOBJ handle, const GdiObject& object) {
        auto it = held.find(handle);
        ok = ok && object.SelectionCount() == (it == held.end() ? 0 : it->second);
    });
    return ok;
}

void GdiState::NotifyPaletteChanged(HWND realizingWindow) {
    if (!m_paletteListener) return;
    if (m_notifyDepth >= MAX_NOTIFY_DEPTH) {
        Sys().Log().Error("GDI: palette change notifications nested too deeply; one was dropped");
        return;
    }
    ++m_notifyDepth;
    auto listener = m_paletteListener;  // a copy, so a listener replacing itself stays alive
    listener(realizingWindow);
    --m_notifyDepth;
}

GdiState& Gdi() { return Sys().Gdi(); }

}  // namespace platform::gdi
