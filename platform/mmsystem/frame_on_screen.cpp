// frame_on_screen.cpp: a drawing described by what GDI would meet drawing it (the DC's surface and
// that surface's count of writes, the placement's corner on it, the visible boxes, the palettes),
// compared field by field with the one remembered.
#include "platform/mmsystem/frame_on_screen.h"

#include <cstring>
#include <utility>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_state.h"

namespace platform::mmsystem {

bool FrameOnScreen::StillShows(HDC dc, const FramePlacement& placement) {
    m_described = Describe(dc, placement, m_now);
    return m_described && m_remembered && SameDrawing(m_now, m_last);
}

// The drawing changed nothing StillShows met but the surface's count of writes.
void FrameOnScreen::Remember() {
    m_remembered = m_described;
    if (!m_remembered) return;
    std::swap(m_last, m_now);
    m_last.surfaceChanges = m_last.surface->Changes();
    m_described = false;
}

bool FrameOnScreen::Describe(HDC dc, const FramePlacement& placement, Drawing& drawing) {
    gdi::GdiState& state = gdi::Gdi();
    const gdi::DeviceContext* context = state.FindDC(dc);
    const gdi::Surface* surface = context != nullptr ? context->Target(state) : nullptr;
    if (surface == nullptr) return false;
    drawing.surface = surface;
    drawing.surfaceChanges = surface->Changes();
    POINT corner = context->LogicalToDevice(POINT{static_cast<INT>(placement.x), static_cast<INT>(placement.y)});
    drawing.left = context->TargetX(corner.x);
    drawing.top = context->TargetY(corner.y);
    drawing.width = placement.width;
    drawing.height = placement.height;
    drawing.visible = context->TargetClip(state).Boxes();
    drawing.palette = context->palette;
    const gdi::LogicalPalette* palette = state.FindPalette(context->palette);
    drawing.entries.clear();
    drawing.map.clear();
    drawing.realised = palette != nullptr && palette->IsRealised();
    if (palette != nullptr) {
        drawing.entries = palette->Entries();
        drawing.map = palette->Map();
    }
    drawing.system = state.Palettes().SystemPalette();
    if (placement.colours != nullptr) {
        std::memcpy(drawing.colours.data(), placement.colours, sizeof drawing.colours);
    } else {
        drawing.colours.fill(RGBQUAD{});
    }
    return true;
}

bool FrameOnScreen::SameDrawing(const Drawing& a, const Drawing& b) {
    return a.surface == b.surface && a.surfaceChanges == b.surfaceChanges && a.left == b.left &&
           a.top == b.top && a.width == b.width && a.height == b.height && a.visible == b.visible &&
           a.palette == b.palette && a.entries == b.entries && a.map == b.map && a.realised == b.realised &&
           a.system == b.system && std::memcmp(a.colours.data(), b.colours.data(), sizeof a.colours) == 0;
}

}  // namespace platform::mmsystem
