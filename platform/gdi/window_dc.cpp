// window_dc.cpp: the seam USER opens window DCs through (see window_dc.h).
#include "platform/gdi/window_dc.h"

#include <memory>

#include "platform/core/system.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

namespace {

ClipRegion RegionOf(const WindowDrawArea& area) {
    ClipRegion region;
    for (const RECT& r : area.visible) region.Add(Box{r.left, r.top, r.right, r.bottom});
    return region;
}

}  // namespace

HDC OpenWindowDC(const WindowDrawArea& area) {
    auto dc = std::make_unique<DeviceContext>(DcKind::Window, area.hwnd);
    dc->SetArea(area.origin, RegionOf(area));
    HDC hdc = Gdi().CreateDC(std::move(dc));
    if (hdc == 0) Sys().Log().Error("GetDC: no device context handle is left");
    return hdc;
}

bool CloseWindowDC(HDC hdc) {
    DeviceContext* dc = Gdi().FindDC(hdc);
    if (dc == nullptr || dc->DcType() != DcKind::Window) return false;
    return Gdi().DestroyDC(hdc);
}

HWND WindowOfDC(HDC hdc) {
    DeviceContext* dc = Gdi().FindDC(hdc);
    return dc && dc->DcType() == DcKind::Window ? dc->Window() : 0;
}

bool SetWindowDCArea(HDC hdc, const WindowDrawArea& area) {
    DeviceContext* dc = Gdi().FindDC(hdc);
    if (dc == nullptr || dc->DcType() != DcKind::Window) return false;
    dc->SetArea(area.origin, RegionOf(area));
    return true;
}

void SetPaletteChangedListener(std::function<void(HWND realizingWindow)> listener) {
    Gdi().SetPaletteListener(std::move(listener));
}

}  // namespace platform::gdi
