// gif_bitmap.h: LoadGifBitmap, which reads the first image of a GIF file into one packed
// device-independent bitmap (header, colour table, bottom-up rows) through the reader context,
// the colour-table loader and the image decoder; what DrawGifFile draws.
#pragma once

#include "platform/api/win_types.h"

// A new moveable block holding the packed bitmap, or 0 when the file cannot be opened, is not a
// GIF the reader takes, its colour table or data cannot be read to the last pixel, or a block
// cannot be had. The file is closed and every other block released on every path.
HGLOBAL LoadGifBitmap(LPCSTR path);
