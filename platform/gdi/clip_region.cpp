// clip_region.cpp: box intersection and the disjoint-box region. Adding a box subtracts every box
// already held from it (at most four pieces each), which keeps the boxes disjoint; regions here
// hold a handful of boxes (a window's visible parts), so the quadratic cost does not matter.
#include "platform/gdi/clip_region.h"

#include <algorithm>

namespace platform::gdi {

Box Intersect(const Box& a, const Box& b) {
    Box r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? Box{} : r;
}

namespace {

// Appends the parts of `piece` outside `cut` to `out`.
void Subtract(const Box& piece, const Box& cut, std::vector<Box>& out) {
    Box common = Intersect(piece, cut);
    if (common.IsEmpty()) {
        out.push_back(piece);
        return;
    }
    if (piece.top < common.top) out.push_back(Box{piece.left, piece.top, piece.right, common.top});
    if (common.bottom < piece.bottom) out.push_back(Box{piece.left, common.bottom, piece.right, piece.bottom});
    if (piece.left < common.left) out.push_back(Box{piece.left, common.top, common.left, common.bottom});
    if (common.right < piece.right) out.push_back(Box{common.right, common.top, piece.right, common.bottom});
}

}  // namespace

void ClipRegion::Add(const Box& box) {
    if (box.IsEmpty()) return;
    std::vector<Box> pieces{box};
    for (const Box& held : m_boxes) {
        std::vector<Box> next;
        for (const Box& piece : pieces) Subtract(piece, held, next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    m_boxes.insert(m_boxes.end(), pieces.begin(), pieces.end());
}

void ClipRegion::IntersectWith(const Box& box) {
    std::vector<Box> kept;
    for (const Box& held : m_boxes) {
        Box common = Intersect(held, box);
        if (!common.IsEmpty()) kept.push_back(common);
    }
    m_boxes.swap(kept);
}

bool ClipRegion::Contains(int x, int y) const {
    return std::any_of(m_boxes.begin(), m_boxes.end(), [&](const Box& b) { return b.Contains(x, y); });
}

}  // namespace platform::gdi
