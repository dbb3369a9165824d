// gdi_rect.h: the rectangle helpers. Rectangles exclude their right and bottom edges; the 16-bit
// coordinates wrap as the 16-bit API did.
#pragma once

#include "platform/api/win_types.h"

void InflateRect(RECT* rect, int dx, int dy);
void OffsetRect(RECT* rect, int dx, int dy);
BOOL PtInRect(const RECT* rect, POINT point);
// The common part of two rectangles in `dest`; FALSE (and an empty dest) when they do not meet.
BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b);
