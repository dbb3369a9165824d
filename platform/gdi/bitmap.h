// bitmap.h: device-dependent bitmaps and the copy between device contexts (BitBlt).
// A bitmap keeps pixels in its device's format (system-palette indices on the palette device), or
// is monochrome. Invariants: a bitmap is selected into at most one memory DC (the stock 1 x 1
// monochrome bitmap into any number); format conversion goes through colours: monochrome to
// colour takes the destination's text colour for 0 and background colour for 1, colour to
// monochrome gives 1 for pixels of the source's background colour, as Windows documents.
// Elsewhere: DIB pixels into bitmaps (dib.h), the DC's target and clip (device_context.h).
#pragma once

#include "platform/api/win_types.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/surface.h"

namespace platform::gdi {

class GdiState;
class DeviceContext;

class Bitmap : public GdiObject {
public:
    Bitmap(PixelFormat format, int width, int height) : GdiObject(ObjectKind::Bitmap), m_surface(format, width, height) {}
    Surface& Pixels() { return m_surface; }
    const Surface& Pixels() const { return m_surface; }

private:
    Surface m_surface;
};

// Copies w x h logical units from (xs, ys) of `source` to (x, y) of `dest` with raster op `rop`;
// `source` may be null for raster ops that do not read it. False when nothing could be done.
bool BlitBetween(GdiState& gdi, DeviceContext& dest, int x, int y, int w, int h, DeviceContext* source, int xs,
                 int ys, DWORD rop);

}  // namespace platform::gdi
