// gdi.h: the GDI calls and constants the platform offers, under their Windows names and values,
// one header a concept: device contexts and drawing objects, rectangles, palettes, bitmaps and
// DIBs, fonts and text. The player's and tests' view of the screen is platform/gdi/screen_access.h.
#pragma once

#include "platform/api/gdi_bitmap.h"
#include "platform/api/gdi_dc.h"
#include "platform/api/gdi_palette.h"
#include "platform/api/gdi_rect.h"
#include "platform/api/gdi_text.h"
