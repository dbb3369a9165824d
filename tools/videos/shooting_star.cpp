// shooting_star.cpp: each pixel near the streak is measured from the path: how far along it (for
// the tail's fade) and how far aside (for the width); only the streak's bounding box is visited.
#include "tools/videos/shooting_star.h"

#include <algorithm>
#include <cmath>

namespace videos {

using demo_pictures::Colour;
using demo_pictures::Painting;
using demo_pictures::Point2;
namespace {

constexpr double HALF_WIDTH = 0.7;  // pixels: the streak's Gaussian spread across
constexpr double HEAD_GLOW = 1.6;   // pixels: the head's soft glow

}  // namespace

void AddMeteor(Painting& painting, const MeteorPath& path, double progress, Colour light) {
    const double dx = path.to.x - path.from.x, dy = path.to.y - path.from.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0) return;
    const double ux = dx / length, uy = dy / length;
    const double head = progress * length;
    const double tail = std::max(0.0, head - path.tailLength * length);

    const double margin = 4 * HEAD_GLOW;
    const Point2 a{path.from.x + ux * tail, path.from.y + uy * tail};
    const Point2 b{path.from.x + ux * head, path.from.y + uy * head};
    const int left = static_cast<int>(std::floor(std::min(a.x, b.x) - margin));
    const int right = static_cast<int>(std::ceil(std::max(a.x, b.x) + margin));
    const int top = static_cast<int>(std::floor(std::min(a.y, b.y) - margin));
    const int bottom = static_cast<int>(std::ceil(std::max(a.y, b.y) + margin));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double px = x + 0.5 - path.from.x, py = y + 0.5 - path.from.y;
            const double along = px * ux + py * uy;
            const double aside = -px * uy + py * ux;
            double glow = 0;
            if (along > tail && along < head) {
                const double fade = std::pow((along - tail) / (head - tail), 1.8);
                glow = fade * std::exp(-aside * aside / (2 * HALF_WIDTH * HALF_WIDTH));
            }
            const double toHead = (along - head) * (along - head) + aside * aside;
            glow += std::exp(-toHead / (2 * HEAD_GLOW * HEAD_GLOW));
            painting.Add(x, y, light * glow);
        }
    }
}

}  // namespace videos
