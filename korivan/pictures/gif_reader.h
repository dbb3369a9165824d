// gif_reader.h: the reader context of one GIF drawing and the reader that serves its requests
// (open, read header, read colour table, close), and the colour-table loader.
// The context lives in a moveable, zero-filled block for one drawing; callers lock it and pass
// the address. Only the first image is read, and only when its descriptor follows the global
// colour table directly: an extension block before it makes the file unreadable here.
#pragma once

#include "platform/api/gdi_bitmap.h"
#include "platform/api/win_types.h"

// Request flags; each is cleared once served.
constexpr WORD GIF_REQ_OPEN = 0x0001;
constexpr WORD GIF_REQ_CLOSE = 0x0004;
constexpr WORD GIF_REQ_HEADER = 0x0010;
constexpr WORD GIF_REQ_COLOUR_TABLE = 0x0020;
constexpr WORD GIF_REQ_DECODE = 0x0200;

// Results of the reader and the decoder (0 = every request served).
constexpr INT GIF_NO_CONTEXT = -1;     // no context, or no open file to decode from
constexpr INT GIF_CANNOT_OPEN = -2;
constexpr INT GIF_SHORT_READ = -3;     // a read failed or came back short
constexpr INT GIF_NOT_READABLE = -4;   // not a GIF this reader takes; or decoding not requested

constexpr UINT GIF_PATH_CHARS = 128;  // the path with its terminating zero
constexpr UINT GIF_HEADER_BYTES = 13;
constexpr UINT GIF_DESCRIPTOR_BYTES = 10;

struct GifReaderContext {
    WORD file;                          // the open file; 0 while none is open
    WORD requests;                      // GIF_REQ_* still to serve
    WORD lastResult;                    // handle after an open, bytes of the last table read, close result
    DWORD size;                         // colour-table bytes after a table request; image bytes before decoding
    BITMAPINFOHEADER header;            // the bitmap's header, filled by the header request
    char path[GIF_PATH_CHARS];
    BYTE gifHeader[GIF_HEADER_BYTES];   // as read: signature, version, screen, flags
    BYTE imageDescriptor[GIF_DESCRIPTOR_BYTES];
    BYTE codeSize;                      // the LZW minimum code size, 2..11
    DWORD imageDataPosition;            // file offset of the first data sub-block's length byte
    WORD realColourCount;               // the file's colour count when the bitmap's table is larger, else 0
    DWORD colourTablePosition;          // file offset of the table the image uses (local, else global)
    DWORD dataEndPosition;              // where decoding left the file
};

// Serves the flagged requests in the order open, read header, read colour table, close, and stops
// at the first that fails: 0 all served; GIF_CANNOT_OPEN, GIF_SHORT_READ or GIF_NOT_READABLE.
// A colour-table request with no destination answers the table's size in bytes (entries x 4)
// and reads nothing. The destination holds DibColourCount(&context->header) entries.
INT ServeGifRequests(GifReaderContext* context, RGBQUAD* destination);
// A new moveable block holding the bitmap's colour table; 0 when no block or the read fails.
HGLOBAL LoadGifColourTable(GifReaderContext* context);
// The bitmap's row stride: (width x bitCount + 31) / 32 x 4 bytes.
DWORD GifBitmapStride(const BITMAPINFOHEADER& header);
