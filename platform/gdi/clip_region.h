// clip_region.h: boxes (rectangles in full int precision, right and bottom exclusive) and the
// clipping region of a device context as a set of disjoint boxes.
// Invariants: the boxes of a region never overlap and none is empty, so drawing through each box
// touches every pixel of the region once (raster ops that read the destination stay exact).
// Elsewhere: the flat RECT helpers (rect_api.cpp) are built on Box.
#pragma once

#include <vector>

namespace platform::gdi {

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return left >= right || top >= bottom; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Box Offset(int dx, int dy) const { return Box{left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const Box&, const Box&) = default;
};

// The common part of two boxes; an empty box (all zero) when they do not meet.
Box Intersect(const Box& a, const Box& b);

class ClipRegion {
public:
    ClipRegion() = default;
    explicit ClipRegion(const Box& box) { Add(box); }

    // Adds the part of `box` not yet covered.
    void Add(const Box& box);
    // Keeps only what lies inside `box`.
    void IntersectWith(const Box& box);
    const std::vector<Box>& Boxes() const { return m_boxes; }
    bool Contains(int x, int y) const;

private:
    std::vector<Box> m_boxes;
};

}  // namespace platform::gdi
