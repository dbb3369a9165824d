// gif_image.h: DecodeGifImage, which turns the first image's data into the rows of a bottom-up
// device-independent bitmap, interlaced or not.
#pragma once

#include "korivan/pictures/gif_reader.h"
#include "platform/api/win_types.h"

// With a null destination: the image's size in bytes (stride x height). Otherwise decodes into
// `destination`, which holds context->size bytes: 0 done (after the end code every pixel is 0);
// GIF_NO_CONTEXT no context, no open file or a size too small for the image;
// GIF_SHORT_READ the data could not be read to the last pixel or is damaged (decoding stopped at
// the end of a row); GIF_NOT_READABLE decoding was not requested.
LONG DecodeGifImage(GifReaderContext* context, BYTE* destination);
