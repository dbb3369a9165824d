// visible_region.h: which parts of the screen a window may draw on: its client (or whole window)
// rectangle clipped by its parents' client areas and the screen, less the windows above it (at
// every level: top-level windows always, child windows when they have WS_CLIPSIBLINGS) and, with
// WS_CLIPCHILDREN, less its children. The result is a set of disjoint screen boxes.
// Elsewhere: box intersection (platform/gdi/clip_region.h), invalid areas (painting.h).
#pragma once

#include <vector>

#include "platform/api/win_types.h"
#include "platform/gdi/clip_region.h"

namespace platform::user {

using Box = gdi::Box;
using Region = std::vector<Box>;

enum class Area { Client, Window };

Box ToBox(const RECT& r);
RECT ToRect(const Box& b);
// The parts of `region` outside `cut`.
Region Subtract(const Region& region, const Box& cut);
Region Subtract(const Region& region, const Region& cut);
Region Intersect(const Region& region, const Box& with);
Box Bounds(const Region& region);

// The window and each of its parents are WS_VISIBLE (the desktop always is).
bool IsShownOnScreen(HWND hwnd);
Region VisibleRegion(HWND hwnd, Area area);
// The visible parts of the frame: the window's visible region less its client rectangle.
Region VisibleFrame(HWND hwnd);

}  // namespace platform::user
