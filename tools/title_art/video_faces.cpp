// video_faces.cpp: the lamp is a disc of radius 6 in a dark socket 13 pixels from the right
// edge, lit from the top left; pressing sinks the plate and the lamp one pixel down and right.
// The captions are drawn left of the lamp, 20 pixels clear of the right edge, by the library.
// Elsewhere: the bevelled plate (button_faces.cpp).
#include "tools/title_art/video_faces.h"

#include <cmath>

#include "tools/title_art/button_faces.h"
#include "tools/title_art/title_palette.h"

namespace title_art {
namespace {

constexpr double LAMP_RADIUS = 6.0;
constexpr int LAMP_FROM_RIGHT = 13;

void DrawLamp(Canvas& c, bool lit, int shift) {
    const TitlePalette& p = Palette();
    const double cx = c.Width() - LAMP_FROM_RIGHT + shift + 0.5;
    const double cy = c.Height() / 2.0 + shift;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            if (d > LAMP_RADIUS + 1.5) continue;
            if (d > LAMP_RADIUS) {
                // The socket: shadowed at the top left, catching light at the bottom right.
                c.Set(x, y, (dx + dy < 0) ? p.grey.Step(2) : p.grey.Step(20));
                continue;
            }
            // Light from the top left: brightest a third of the way from the centre.
            const double glow = 1.0 - std::hypot(dx + 2.2, dy + 2.2) / (LAMP_RADIUS * 1.9);
            if (lit) {
                c.Set(x, y, p.red.Dithered(0.45 + 0.55 * glow, x, y));
            } else {
                c.Set(x, y, p.red.Dithered(0.02 + 0.28 * glow, x, y));
            }
        }
    }
}

void DrawScreenSign(Canvas& c, int shift) {
    const TitlePalette& p = Palette();
    const int w = 22;
    const int h = 12;
    const int x0 = (c.Width() - w) / 2 + shift;
    const int y0 = (c.Height() - h) / 2 + shift;
    const std::uint8_t frame = p.grey.Step(25);
    c.FillRect(x0, y0, w, h, p.night.Step(12));
    c.HLine(x0, x0 + w - 1, y0, frame);
    c.HLine(x0, x0 + w - 1, y0 + h - 1, frame);
    c.VLine(x0, y0, y0 + h - 1, frame);
    c.VLine(x0 + w - 1, y0, y0 + h - 1, frame);
    // Four corner marks: the picture grows to the edges.
    for (int i = 0; i < 3; ++i) {
        c.Set(x0 + 2 + i, y0 + 2, frame);
        c.Set(x0 + 2, y0 + 2 + i, frame);
        c.Set(x0 + w - 3 - i, y0 + 2, frame);
        c.Set(x0 + w - 3, y0 + 2 + i, frame);
        c.Set(x0 + 2 + i, y0 + h - 3, frame);
        c.Set(x0 + 2, y0 + h - 3 - i, frame);
        c.Set(x0 + w - 3 - i, y0 + h - 3, frame);
        c.Set(x0 + w - 3, y0 + h - 3 - i, frame);
    }
}

}  // namespace

Canvas DrawVideoFace(VideoFace face) {
    const bool down = (face == VideoFace::OffDown || face == VideoFace::OnDown);
    Canvas c = DrawButtonFace(VIDEO_FACE_WIDTH, VIDEO_FACE_HEIGHT, FaceFamily::Pewter,
                              down ? FaceState::Down : FaceState::Up, FaceShading::Smooth);
    const int shift = down ? 1 : 0;
    switch (face) {
        case VideoFace::OffUp:
        case VideoFace::OffDown: DrawLamp(c, false, shift); break;
        case VideoFace::OnUp:
        case VideoFace::OnDown: DrawLamp(c, true, shift); break;
        case VideoFace::FullScreen: DrawScreenSign(c, 0); break;
    }
    return c;
}

}  // namespace title_art
