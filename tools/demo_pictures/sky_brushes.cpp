// sky_brushes.cpp: every brush samples pixel centres, so a star or a ridge may sit anywhere
// between pixels and still look round and smooth.
#include "tools/demo_pictures/sky_brushes.h"

#include <algorithm>
#include <cmath>

namespace demo_pictures {

// Keys must be non-empty and run downwards, no two on one row, since each span divides by its
// height. Rows above the first key keep its colour, rows below the last take that one's. On a row
// shared by two spans the later wins, with the same key colour.
void PaintSkyGradient(Painting& painting, const std::vector<SkyKey>& keys) {
    for (int y = 0; y < painting.Height(); ++y) {
        Colour c = keys.front().colour;
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            if (y >= keys[i].y && y <= keys[i + 1].y) {
                c = Mix(keys[i].colour, keys[i + 1].colour, (y - keys[i].y) / (keys[i + 1].y - keys[i].y));
            }
        }
        if (y > keys.back().y) c = keys.back().colour;
        for (int x = 0; x < painting.Width(); ++x) painting.Set(x, y, c);
    }
}

void AddStar(Painting& painting, double x, double y, double radius, Colour light) {
    // Radius is the Gaussian's standard deviation; at three of them the light is down to about 1%,
    // so the square can stop there. Radius 0.6 reaches 2 pixels each way.
    const int reach = static_cast<int>(std::ceil(radius * 3));
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    for (int py = cy - reach; py <= cy + reach; ++py) {
        for (int px = cx - reach; px <= cx + reach; ++px) {
            const double d2 = (px - x) * (px - x) + (py - y) * (py - y);
            painting.Add(px, py, light * std::exp(-d2 / (2 * radius * radius)));
        }
    }
}

void AddCrossRays(Painting& painting, double x, double y, double length, Colour light) {
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    // Starting at 1 leaves the centre to the star itself. With length 9 the fade falls from 0.81
    // at r = 1 to 0.01 at r = 9.
    for (int r = 1; r <= static_cast<int>(length); ++r) {
        const double fade = std::pow(1.0 - r / (length + 1), 2);
        const Colour ray = light * fade;
        painting.Add(cx + r, cy, ray);
        painting.Add(cx - r, cy, ray);
        painting.Add(cx, cy + r, ray);
        painting.Add(cx, cy - r, ray);
    }
}

void PaintHills(Painting& painting, const std::function<double(double)>& ridge, Colour colour, Colour rimLight) {
    constexpr double RIM_DEPTH = 3.0;
    for (int x = 0; x < painting.Width(); ++x) {
        const double top = ridge(x + 0.5);
        for (int y = std::max(0, static_cast<int>(std::floor(top))); y < painting.Height(); ++y) {
            // With top at 100.3, row 100 has depth 0.7 and is 70% covered, which smooths the edge;
            // row 101 is solid with rim about 0.77, and by row 104 the rim light is gone.
            const double depth = y + 1 - top;  // how far the pixel's bottom edge lies below the ridge
            const double cover = std::clamp(depth, 0.0, 1.0);
            const double rim = std::clamp(1.0 - (depth - 1) / RIM_DEPTH, 0.0, 1.0);
            painting.Blend(x, y, colour + rimLight * rim, cover);
        }
    }
}

}  // namespace demo_pictures
