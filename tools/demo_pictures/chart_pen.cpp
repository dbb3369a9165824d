// chart_pen.cpp: a pixel's coverage is 1 within half the width of the shape, falling to 0 over
// the next pixel; only the pixels of the shape's bounding box are visited. The sparkle's curved
// points are too fine for that, so it counts 4 x 4 samples a pixel instead.
#include "tools/demo_pictures/chart_pen.h"

#include <algorithm>
#include <cmath>

namespace demo_pictures {
namespace {

double Coverage(double distance, double halfWidth) { return std::clamp(halfWidth + 0.5 - distance, 0.0, 1.0); }

double DistanceToSegment(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Visits every pixel within `margin` of the box from (x0, y0) to (x1, y1), by its centre.
template <typename Visit>
void ForBox(double x0, double y0, double x1, double y1, double margin, Visit visit) {
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - margin));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + margin));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - margin));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + margin));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) visit(x, y, Point2{x + 0.5, y + 0.5});
    }
}

}  // namespace

void DrawLine(Painting& painting, Point2 from, Point2 to, double width, Colour ink) {
    ForBox(from.x, from.y, to.x, to.y, width + 1, [&](int x, int y, Point2 centre) {
        const double cover = Coverage(DistanceToSegment(centre, from, to), width / 2);
        if (cover > 0) painting.Blend(x, y, ink, cover);
    });
}

void DrawCircle(Painting& painting, Point2 centre, double radius, double width, Colour ink) {
    ForBox(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, width + 1,
           [&](int x, int y, Point2 p) {
               const double cover = Coverage(std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - radius), width / 2);
               if (cover > 0) painting.Blend(x, y, ink, cover);
           });
}

void DrawDot(Painting& painting, Point2 centre, double radius, Colour ink) {
    ForBox(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, 1, [&](int x, int y, Point2 p) {
        const double cover = Coverage(std::hypot(p.x - centre.x, p.y - centre.y), radius - 0.5);
        if (cover > 0) painting.Blend(x, y, ink, cover);
    });
}

void DrawSparkle(Painting& painting, Point2 centre, double reach, Colour ink) {
    const double limit = std::sqrt(reach);
    for (int y = static_cast<int>(centre.y - reach) - 1; y <= static_cast<int>(centre.y + reach) + 1; ++y) {
        for (int x = static_cast<int>(centre.x - reach) - 1; x <= static_cast<int>(centre.x + reach) + 1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    const double dx = x + (sx + 0.5) / 4 - centre.x, dy = y + (sy + 0.5) / 4 - centre.y;
                    if (std::sqrt(std::abs(dx)) + std::sqrt(std::abs(dy)) <= limit) ++inside;
                }
            }
            if (inside) painting.Blend(x, y, ink, inside / 16.0);
        }
    }
}

}  // namespace demo_pictures
