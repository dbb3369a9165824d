// panel_image.cpp: the picture copy through a memory context in the target's mapping mode, and
// the caption with its font made for one drawing.
#include "korivan/panels/panel_image.h"

#include "korivan/host/library_palette.h"
#include "korivan/host/library_state.h"
#include "korivan/host/low_memory_warning.h"
#include "korivan/panels/bitmap_cache.h"
#include "korivan/panels/layout_scale.h"
#include "korivan/panels/panel_record.h"
#include "korivan/shows/data_bitmap.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"

namespace {

// The palette the painter realises: the panel record's instance's, or for a window without a
// record (Viewer's main window) its own instance's; none for a record that cannot be locked.
SelectedPalette SelectPainterPalette(HWND window, HDC dc) {
    if (Library().paletteInUse == 0) return {dc, 0};
    if (PanelRecordHandle(window) == 0) return SelectCurrentPalette(dc, WindowInstance(window));
    PanelRecord* record = LockPanelRecord(window);
    if (record == nullptr) return {dc, 0};
    HINSTANCE viewerInstance = record->viewerInstance;
    UnlockPanelRecord(window);
    return SelectCurrentPalette(dc, viewerInstance);
}

WORD CopyCachedPicture(HDC dc, HBITMAP bitmap, const RECT& destination, POINT source) {
    HDC memory = CreateCompatibleDC(dc);
    if (memory == 0) {
        WarnLowMemory();
        return 0;
    }
    SetMapMode(memory, GetMapMode(dc));
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    POINT size{info.bmWidth, info.bmHeight};
    DPtoLP(dc, &size, 1);
    DPtoLP(memory, &source, 1);
    BitBlt(dc, destination.left, destination.top, size.x, size.y, memory, source.x, source.y, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    return 1;
}

UINT CaptionFormat(INT align, WORD flags) {
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (align < 0 || (flags & 0x0003) != 0) return format | DT_CENTER;
    if ((flags & 0x0004) != 0) return format | DT_RIGHT;
    return format;
}

// The caption font: the panel's, grown by the size step, and thin when the layout is off-scale;
// 0 when the panel's own font serves (or cannot be read).
HFONT MakeCaptionFont(HFONT panelFont, INT step) {
    LONG scale = Library().layoutScaleX;
    bool fits = IsLayoutScaleFitting(scale);
    if (panelFont == 0 || (step == 0 && fits)) return 0;
    LOGFONT font{};
    if (GetObject(panelFont, sizeof font, &font) == 0) return 0;
    font.lfHeight = static_cast<INT>(((step + 4) * font.lfHeight) / 4);
    if (!fits) font.lfWeight = FW_THIN;
    return CreateFontIndirect(&font);
}

void DrawCaption(HWND panel, HDC dc, const RECT& destination, LPCSTR caption, INT step, COLORREF colour,
                 WORD pressed, INT align, WORD flags) {
    RECT text = destination;
    InflateRect(&text, -3, -3);
    auto panelFont = static_cast<HFONT>(SendMessage(panel, WM_GETFONT, 0, 0));
    HFONT made = MakeCaptionFont(panelFont, step);
    HFONT font = made != 0 ? made : panelFont;
    HGDIOBJ previous = font != 0 ? SelectObject(dc, font) : 0;
    SetTextColor(dc, colour);
    if (pressed != 0) OffsetRect(&text, 2, 2);
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, caption, -1, &text, CaptionFormat(align, flags));
    if (previous != 0) SelectObject(dc, previous);
    if (made != 0) DeleteObject(made);
}

}  // namespace

WORD DrawPanelImage(HWND panel, HDC dc, RECT destination, POINT source, INT pictureId, LPCSTR caption,
                    INT captionSizeStep, COLORREF captionColour, WORD pressed, INT captionAlign, WORD,
                    WORD captionAlignFlags) {
    if (CachedBitmap(pictureId) == 0) {
        WarnLowMemory();
        AcquireBitmap(panel, pictureId);
    }
    SelectedPalette selected = SelectPainterPalette(panel, dc);
    WORD drawn = 0;
    if (HBITMAP bitmap = CachedBitmap(pictureId); bitmap != 0) {
        drawn = CopyCachedPicture(dc, bitmap, destination, source);
        if (drawn == 0) {
            RestorePalette(selected);
            return 0;
        }
    } else {
        drawn = DrawDataBitmap(panel, dc, pictureId, POINT{destination.left, destination.top}, source);
    }
    if (caption != nullptr && caption[0] != '\0')
        DrawCaption(panel, dc, destination, caption, captionSizeStep, captionColour, pressed, captionAlign,
                    captionAlignFlags);
    RestorePalette(selected);
    return drawn;
}
