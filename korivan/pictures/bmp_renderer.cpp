// bmp_renderer.cpp: reads a BMP file with the KERNEL file calls and draws it with one
// SetDIBitsToDevice call, or in bands of whole rows when the pixels do not fit one block.
// Taken: a 40-byte information header, BI_RGB, 1, 4 or 8 bits a pixel, width 1..32767 and height
// 1..32767 either way up (a negative height is a top-down file, the largest side the DIB calls
// take). Refused: anything else, and files whose numbers contradict each other (see ReadLayout).
// Every block is released and the file closed before returning; the palette built goes to the
// instance (picture_panel.h).
#include "korivan/pictures/bmp_renderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "korivan/pictures/dib_palette.h"
#include "korivan/pictures/picture_panel.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_diagnostics.h"
#include "platform/api/kernel_files.h"
#include "platform/api/kernel_memory.h"
#include "platform/base/byte_cursor.h"
#include "platform/base/dib_header.h"

namespace {

constexpr UINT FILE_HEADER_BYTES = 14;
constexpr UINT INFO_HEADER_BYTES = platform::base::DIB_HEADER_BYTES;
constexpr DWORD ZERO_BAND_ROWS = 64;
// The largest side the DIB calls take; the depths drawn here; colours beyond the depth's table cut.
constexpr platform::base::DibLimits BMP_LIMITS{
    platform::base::DIB_LARGEST_SIDE,
    platform::base::DibDepth(1) | platform::base::DibDepth(4) | platform::base::DibDepth(8),
    platform::base::SurplusColours::CutToDepth};

// What the headers say, once checked: the bitmap (its tableEntries are the colour-table entries
// in the file, 1..2^bitCount), and where its rows are.
struct BmpLayout : platform::base::DibLayout {
    DWORD rowsAt;        // where the rows start in the file
    DWORD pixelBytes;    // bytes of rows to read: the file's own count, at most the whole image
};

// The reason for a refused information header, in the words a title's maker needs.
LPCSTR DescribeProblem(platform::base::DibProblem problem, const BYTE (&headers)[FILE_HEADER_BYTES + INFO_HEADER_BYTES]) {
    using platform::base::DibProblem;
    switch (problem) {
        case DibProblem::HeaderSize: return "its information header is not the 40-byte Windows kind";
        case DibProblem::Compression: {
            BYTE compression = headers[FILE_HEADER_BYTES + 16];  // biCompression's low byte
            if (compression == 1) return "RLE8 compression is not drawn";
            if (compression == 2) return "RLE4 compression is not drawn";
            return "compressed rows are not drawn";
        }
        case DibProblem::BitCount: return "only pictures of 1, 4 or 8 bits a pixel are drawn";
        case DibProblem::Width: return "its width is outside 1..32767";
        case DibProblem::Height: return "its height is 0 or beyond 32767";
        case DibProblem::Colours: return "its colour count is more than its pixels can use";
        default: return "the file ends inside its headers";
    }
}

// Checks the two headers (54 bytes). The decisions beyond the plain format rules:
// - a colours-used count above 2^bitCount is cut to 2^bitCount: no pixel can name the entries
//   beyond, and the rows are found through the pixel offset, so the rest of the table is skipped;
// - the rows are read right behind the colour table, where the format puts them, and the pixel
//   offset serves only for the byte count, so an offset inside the headers or the table (0, 54)
//   changes nothing; an offset beyond the table is a gap before the rows, which is skipped;
// - the pixel byte count (file size - pixel offset) must be positive; it is cut to the image's
//   own size, so a wild file size never sizes a block beyond what the picture can show.
// Answers nullptr, or why the file is refused.
LPCSTR ReadLayout(const BYTE (&headers)[FILE_HEADER_BYTES + INFO_HEADER_BYTES], BmpLayout& layout) {
    platform::base::ByteCursor in = platform::base::MakeCursor(headers, sizeof headers);
    platform::base::Skip(in, 2);  // type: not examined
    DWORD fileSize = platform::base::TakeU32(in);
    platform::base::Skip(in, 4);  // reserved
    DWORD pixelOffset = platform::base::TakeU32(in);
    if (platform::base::DibProblem problem = platform::base::ReadDibHeader(in, BMP_LIMITS, layout);
        problem != platform::base::DibProblem::None) {
        return DescribeProblem(problem, headers);
    }

    DWORD tableEnd = FILE_HEADER_BYTES + INFO_HEADER_BYTES + 4u * layout.tableEntries;
    if (fileSize <= pixelOffset) return "its pixel offset lies at or past the size it gives";
    layout.rowsAt = std::max(pixelOffset, tableEnd);
    layout.pixelBytes = std::min(fileSize - pixelOffset, layout.imageBytes);  // below 2^30: both sides <= 32767
    return nullptr;
}

// Draws `lines` rows held bottom-up in `rows`, as the DIB calls take them, the file's rows
// `fileRow` (0 = the first row stored) on.
void DrawBottomUpRows(const PicturePanel& panel, PicturePlacement at, const BmpLayout& layout, const BITMAPINFO* info,
                      const BYTE* rows, DWORD fileRow, DWORD lines) {
    DWORD first = layout.topDown ? static_cast<DWORD>(layout.height) - fileRow - lines : fileRow;
    SetDIBitsToDevice(panel.dc, at.x, at.y, layout.width, layout.height, 0, 0, static_cast<UINT>(first),
                      static_cast<UINT>(lines), rows, info, DIB_RGB_COLORS);
}

// Draws `lines` stored rows held in `rows`, the first of them the file's row `fileRow`. Top-down
// rows are turned bottom-up in place first.
void DrawRows(const PicturePanel& panel, PicturePlacement at, const BmpLayout& layout, const BITMAPINFO* info,
              BYTE* rows, DWORD fileRow, DWORD lines) {
    if (layout.topDown) {
        for (DWORD a = 0, b = lines - 1; a < b; ++a, --b) {
            std::swap_ranges(rows + a * layout.rowBytes, rows + (a + 1) * layout.rowBytes, rows + b * layout.rowBytes);
        }
    }
    DrawBottomUpRows(panel, at, layout, info, rows, fileRow, lines);
}

// The stored rows from `fileRow` to the last, all index 0, drawn through a band of zero rows (the
// buffer the file's own rows would have filled is not made that large for a file that ends early),
// which reads the same either way up, so it is never turned.
void DrawZeroRows(const PicturePanel& panel, PicturePlacement at, const BmpLayout& layout, const BITMAPINFO* info,
                  DWORD fileRow) {
    auto height = static_cast<DWORD>(layout.height);
    if (fileRow >= height) return;
    DWORD bandRows = std::min(height - fileRow, ZERO_BAND_ROWS);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bandRows * layout.rowBytes);
    auto* band = static_cast<BYTE*>(GlobalLock(block));
    for (DWORD row = fileRow; band != nullptr && row < height; row += bandRows) {
        DWORD lines = std::min(bandRows, height - row);
        DrawBottomUpRows(panel, at, layout, info, band, row, lines);
    }
    if (band != nullptr) GlobalUnlock(block);
    if (block != 0) GlobalFree(block);
}

void FillBlack(const PicturePanel& panel, LONG left, LONG top, LONG right, LONG bottom) {
    if (left < right && top < bottom) PatBlt(panel.dc, left, top, right - left, bottom - top, BLACKNESS);
}

// Black over the client area the picture at `at` leaves uncovered: the picture then draws every
// pixel of its own rectangle (the file's rows, then zero rows for what the file lacks), so the
// screen shows what blackening the whole area first would show, without storing it twice.
void FillBorderBlack(const PicturePanel& panel, PicturePlacement at, const BmpLayout& layout) {
    const RECT& client = panel.client;
    LONG left = std::max<LONG>(at.x, client.left);
    LONG top = std::max<LONG>(at.y, client.top);
    LONG right = std::min<LONG>(at.x + layout.width, client.right);
    LONG bottom = std::min<LONG>(at.y + layout.height, client.bottom);
    if (left >= right || top >= bottom) {
        FillBlack(panel, client.left, client.top, client.right, client.bottom);
        return;
    }
    FillBlack(panel, client.left, client.top, client.right, top);
    FillBlack(panel, client.left, bottom, client.right, client.bottom);
    FillBlack(panel, client.left, top, left, bottom);
    FillBlack(panel, right, top, client.right, bottom);
}

// The palette of the file's colours, on palette displays only; 0 when it cannot be had (the
// picture is then drawn without one).
HPALETTE MakeFilePalette(const PicturePanel& panel, const BITMAPINFO* info, WORD colours) {
    if (panel.paletteInUse == 0) return 0;
    return CreatePaletteFromTable(info->bmiColors, colours);
}

// One block for all rows. 1 drawn; 0 the rows could not be read or locked; -1 no block (the
// caller then draws in bands).
int DrawSinglePass(const PicturePanel& panel, HFILE file, const BmpLayout& layout, const BITMAPINFO* info,
                   HPALETTE palette) {
    // Whole rows: a byte count that ends inside a row still draws that row, so the block holds it
    // all (never more than the image, whose size is a whole number of rows).
    DWORD blockBytes = (layout.pixelBytes + layout.rowBytes - 1) / layout.rowBytes * layout.rowBytes;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, blockBytes);
    if (block == 0) return -1;
    auto* rows = static_cast<BYTE*>(GlobalLock(block));
    LONG got = rows != nullptr ? _hread(file, rows, static_cast<LONG>(layout.pixelBytes)) : HFILE_ERROR;
    if (got == HFILE_ERROR) {
        if (rows != nullptr) GlobalUnlock(block);
        GlobalFree(block);
        return 0;
    }
    // The whole picture is drawn from a zero-filled buffer: where the file ends early, inside a
    // row or before its last rows, the pixels are index 0.
    DWORD lines = std::min((static_cast<DWORD>(got) + layout.rowBytes - 1) / layout.rowBytes,
                           static_cast<DWORD>(layout.height));
    PicturePlacement at = CentrePicture(panel.client, layout.width, layout.height);
    FillBorderBlack(panel, at, layout);
    SelectedPicturePalette selected = palette != 0 ? HandOverPicturePalette(panel, palette) : SelectedPicturePalette{};
    if (lines > 0) DrawRows(panel, at, layout, info, rows, 0, lines);
    DrawZeroRows(panel, at, layout, info, lines);
    RestorePicturePalette(panel, selected);
    GlobalUnlock(block);
    GlobalFree(block);
    return 1;
}

// Bands of whole rows: the first request is half the pixel bytes, halved on every failed
// allocation. 1 drawn (whatever a later band read gives); 0 when not even one row fits.
WORD DrawInBands(const PicturePanel& panel, HFILE file, const BmpLayout& layout, const BITMAPINFO* info,
                 HPALETTE palette) {
    DWORD request = layout.pixelBytes / 2;
    DWORD bandBytes = request / layout.rowBytes * layout.rowBytes;
    HGLOBAL block = 0;
    while (bandBytes >= layout.rowBytes && (block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bandBytes)) == 0) {
        request /= 2;
        bandBytes = request / layout.rowBytes * layout.rowBytes;
    }
    if (block == 0) return 0;
    auto* band = static_cast<BYTE*>(GlobalLock(block));
    if (band == nullptr) {
        GlobalFree(block);
        return 0;
    }
    DWORD left = layout.pixelBytes;  // never read past the picture's rows
    LONG got = _hread(file, band, static_cast<LONG>(std::min(bandBytes, left)));
    PicturePlacement at = CentrePicture(panel.client, layout.width, layout.height);
    FillBorderBlack(panel, at, layout);
    SelectedPicturePalette selected = palette != 0 ? HandOverPicturePalette(panel, palette) : SelectedPicturePalette{};
    DWORD scan = 0;
    while (got != HFILE_ERROR && got > 0) {
        // A band that ends inside a row: the rest of that row is index 0, not the last band's.
        auto bytes = static_cast<DWORD>(got);
        DWORD partial = bytes % layout.rowBytes;
        if (partial != 0) std::memset(band + bytes, 0, layout.rowBytes - partial);
        DWORD lines =
            std::min((bytes + layout.rowBytes - 1) / layout.rowBytes, static_cast<DWORD>(layout.height) - scan);
        DrawRows(panel, at, layout, info, band, scan, lines);
        scan += lines;
        left -= bytes;
        if (partial != 0 || left == 0 || scan == static_cast<DWORD>(layout.height)) break;
        got = _hread(file, band, static_cast<LONG>(std::min(bandBytes, left)));
    }
    DrawZeroRows(panel, at, layout, info, scan);
    RestorePicturePalette(panel, selected);
    GlobalUnlock(block);
    GlobalFree(block);
    return 1;
}

// Steps 2 to 8 on an open file.
// Every refusal is said once, under the file's name, where it is found.
WORD Refuse(LPCSTR path, LPCSTR reason) {
    ReportRefusal(path, reason);
    return 0;
}

WORD DrawOpenBmp(const PicturePanel& panel, HFILE file, LPCSTR path) {
    BYTE headers[FILE_HEADER_BYTES + INFO_HEADER_BYTES] = {};
    if (_lread(file, headers, FILE_HEADER_BYTES) != FILE_HEADER_BYTES ||
        _lread(file, headers + FILE_HEADER_BYTES, INFO_HEADER_BYTES) != INFO_HEADER_BYTES) {
        return Refuse(path, "the file ends inside its headers");
    }
    BmpLayout layout{};
    if (LPCSTR problem = ReadLayout(headers, layout); problem != nullptr) return Refuse(path, problem);

    // The header block: the information header and room for 2^bitCount entries, the file's
    // entries first and zero (black) behind them. It is the bitmap information of every call.
    DWORD fullTable = platform::base::DibDepth(layout.bitCount);
    HGLOBAL headerBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, INFO_HEADER_BYTES + 4 * fullTable);
    auto* info = headerBlock != 0 ? static_cast<BITMAPINFO*>(GlobalLock(headerBlock)) : nullptr;
    if (info == nullptr) {
        if (headerBlock != 0) GlobalFree(headerBlock);
        return Refuse(path, "not enough memory for its headers");
    }
    std::memcpy(info, headers + FILE_HEADER_BYTES, INFO_HEADER_BYTES);
    UINT tableBytes = 4u * layout.tableEntries;
    bool ready = _lread(file, info->bmiColors, tableBytes) == tableBytes;
    DWORD tableEnd = FILE_HEADER_BYTES + INFO_HEADER_BYTES + tableBytes;
    if (!ready) Refuse(path, "the file ends inside its colour table");
    if (ready && layout.rowsAt != tableEnd) {
        ready = _llseek(file, static_cast<LONG>(layout.rowsAt), 0) == static_cast<LONG>(layout.rowsAt);
        if (!ready) Refuse(path, "its rows cannot be reached");
    }
    WORD result = 0;
    if (ready) {
        // What the DIB calls are told: the rows bottom-up, every entry of the block counted
        // (entries past the file's are black), the image size when the file left it 0.
        info->bmiHeader.biHeight = layout.height;
        if (info->bmiHeader.biSizeImage == 0) info->bmiHeader.biSizeImage = layout.imageBytes;
        info->bmiHeader.biClrUsed = fullTable;
        info->bmiHeader.biClrImportant = fullTable;
        HPALETTE palette = MakeFilePalette(panel, info, static_cast<WORD>(layout.tableEntries));
        int drawn = DrawSinglePass(panel, file, layout, info, palette);
        if (drawn == 0) Refuse(path, "its rows cannot be read");
        if (drawn < 0) drawn = DrawInBands(panel, file, layout, info, palette);
        if (drawn == 0) Refuse(path, "not enough memory for even one of its rows");
        // A palette made for a drawing that did not happen was handed to no one.
        if (drawn == 0 && palette != 0) DeleteObject(palette);
        result = drawn == 1 ? 1 : 0;
    }
    GlobalUnlock(headerBlock);
    GlobalFree(headerBlock);
    return result;
}

}  // namespace

WORD DrawBmpFile(HWND window, HDC dc, LPCSTR path) {
    OFSTRUCT ofs{};
    HFILE file = OpenFile(path, &ofs, OF_READ);
    if (file == HFILE_ERROR) return Refuse(path, DescribeDosError(ofs.nErrCode));
    WORD result = DrawOpenBmp(PicturePanelOf(window, dc), file, path);
    _lclose(file);
    return result;
}
