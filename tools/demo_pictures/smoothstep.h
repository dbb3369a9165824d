// smoothstep.h: the soft threshold the painters shape light with: 0 below edge0, 1 above edge1,
// an S-curve between (edge0 < edge1).
#pragma once

#include <algorithm>

namespace demo_pictures {

inline double Smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace demo_pictures
