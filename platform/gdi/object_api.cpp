// object_api.cpp: the flat calls for drawing objects: stock objects, selection, deletion, their
// descriptions (GetObject), and solid brushes.
// Selection: brushes and fonts into any DC, bitmaps into memory DCs only and into one at a time,
// palettes only through SelectPalette. An object selected into a DC cannot be deleted (FALSE and a
// logged refusal), since Windows would leave the DC drawing with a freed object.
#include "platform/api/gdi_dc.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/api/gdi_bitmap.h"
#include "platform/api/gdi_text.h"
#include "platform/core/system.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/palette_manager.h"
#include "platform/gdi/screen.h"

using platform::Sys;
using platform::gdi::DcKind;
using platform::gdi::DeviceContext;
using platform::gdi::Gdi;
using platform::gdi::GdiObject;
using platform::gdi::ObjectKind;
using platform::gdi::PixelFormat;

namespace {

// Puts `object` in `slot` of a DC, keeping selection counts; answers what was there.
HGDIOBJ Swap(HGDIOBJ& slot, HGDIOBJ object) {
    HGDIOBJ previous = slot;
    if (GdiObject* old = Gdi().Find(previous)) old->DropSelection();
    if (GdiObject* now = Gdi().Find(object)) now->AddSelection();
    slot = object;
    return previous;
}

int CopyOut(void* buffer, int size, const void* description, int full) {
    if (size < 0) return 0;
    if (buffer == nullptr) return full;
    int n = std::min(size, full);
    std::memcpy(buffer, description, static_cast<std::size_t>(n));
    return n;
}

}  // namespace

HGDIOBJ GetStockObject(int id) { return Gdi().Stock(id); }

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = Gdi().FindDC(hdc);
    GdiObject* target = Gdi().Find(object);
    if (dc == nullptr || target == nullptr) {
        Sys().Log().Error("SelectObject: unknown device context or object");
        return 0;
    }
    switch (target->Kind()) {
    case ObjectKind::Brush: return Swap(dc->brush, object);
    case ObjectKind::Font: return Swap(dc->font, object);
    case ObjectKind::Bitmap: {
        if (dc->DcType() != DcKind::Memory) {
            Sys().Log().Error("SelectObject: a bitmap can only be selected into a memory device context");
            return 0;
        }
        if (dc->bitmap == object) return object;
        if (!target->IsStock() && target->SelectionCount() > 0) {
            Sys().Log().Error("SelectObject: the bitmap is already selected into another device context");
            return 0;
        }
        return Swap(dc->bitmap, object);
    }
    case ObjectKind::Palette:
        Sys().Log().Error("SelectObject: palettes are selected with SelectPalette");
        return 0;
    case ObjectKind::DeviceContext: break;
    }
    Sys().Log().Error("SelectObject: not a drawing object");
    return 0;
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* target = Gdi().Find(object);
    if (target == nullptr || target->Kind() == ObjectKind::DeviceContext) {
        Sys().Log().Error("DeleteObject: unknown object");
        return FALSE;
    }
    if (target->IsStock()) return TRUE;
    if (target->SelectionCount() > 0) {
        Sys().Log().Error("DeleteObject: the object is still selected into a device context");
        return FALSE;
    }
    if (target->Kind() == ObjectKind::Palette) Gdi().Palettes().Forget(object);
    Gdi().Remove(object);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
    GdiObject* target = Gdi().Find(object);
    if (target == nullptr) {
        Sys().Log().Error("GetObject: unknown object");
        return 0;
    }
    switch (target->Kind()) {
    case ObjectKind::Bitmap: {
        const auto& pixels = static_cast<platform::gdi::Bitmap*>(target)->Pixels();
        bool vga = pixels.Format() == PixelFormat::Vga4;
        int bits = vga ? 1 : platform::gdi::BitsPerPixel(pixels.Format());
        BITMAP bm{};
        bm.bmWidth = static_cast<INT>(pixels.Width());
        bm.bmHeight = static_cast<INT>(pixels.Height());
        bm.bmWidthBytes = static_cast<INT>((pixels.Width() * bits + 15) / 16 * 2);
        bm.bmPlanes = static_cast<BYTE>(vga ? 4 : 1);
        bm.bmBitsPixel = static_cast<BYTE>(bits);
        return CopyOut(buffer, size, &bm, sizeof bm);
    }
    case ObjectKind::Font: {
        const LOGFONT& lf = static_cast<platform::gdi::Font*>(target)->LogFont();
        return CopyOut(buffer, size, &lf, sizeof lf);
    }
    case ObjectKind::Brush: {
        auto* brush = static_cast<platform::gdi::Brush*>(target);
        LOGBRUSH lb{brush->IsHollow() ? BS_NULL : BS_SOLID, brush->Colour(), 0};
        return CopyOut(buffer, size, &lb, sizeof lb);
    }
    case ObjectKind::Palette: {
        WORD count = static_cast<WORD>(static_cast<platform::gdi::LogicalPalette*>(target)->Entries().size());
        return CopyOut(buffer, size, &count, sizeof count);
    }
    case ObjectKind::DeviceContext: break;
    }
    Sys().Log().Error("GetObject: not a drawing object");
    return 0;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    HBRUSH brush = Gdi().Add(std::make_unique<platform::gdi::Brush>(colour, false));
    if (brush == 0) Sys().Log().Error("CreateSolidBrush: no handle is left");
    return brush;
}
