// rect_api.cpp: the rectangle helpers, over the one box intersection of clip_region.h.
// Results are stored back in 16 bits, wrapping as the 16-bit API did.
#include "platform/api/gdi_rect.h"

#include "platform/gdi/clip_region.h"

using platform::gdi::Box;

namespace {
INT Narrow(int v) { return static_cast<INT>(v); }
}  // namespace

void InflateRect(RECT* rect, int dx, int dy) {
    if (rect == nullptr) return;
    rect->left = Narrow(rect->left - dx);
    rect->top = Narrow(rect->top - dy);
    rect->right = Narrow(rect->right + dx);
    rect->bottom = Narrow(rect->bottom + dy);
}

void OffsetRect(RECT* rect, int dx, int dy) {
    if (rect == nullptr) return;
    rect->left = Narrow(rect->left + dx);
    rect->top = Narrow(rect->top + dy);
    rect->right = Narrow(rect->right + dx);
    rect->bottom = Narrow(rect->bottom + dy);
}

BOOL PtInRect(const RECT* rect, POINT point) {
    if (rect == nullptr) return FALSE;
    return Box{rect->left, rect->top, rect->right, rect->bottom}.Contains(point.x, point.y) ? TRUE : FALSE;
}

BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b) {
    if (dest == nullptr) return FALSE;
    if (a == nullptr || b == nullptr) {
        *dest = RECT{0, 0, 0, 0};
        return FALSE;
    }
    Box common = platform::gdi::Intersect(Box{a->left, a->top, a->right, a->bottom}, Box{b->left, b->top, b->right, b->bottom});
    *dest = RECT{Narrow(common.left), Narrow(common.top), Narrow(common.right), Narrow(common.bottom)};
    return common.IsEmpty() ? FALSE : TRUE;
}
