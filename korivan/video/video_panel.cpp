// video_panel.cpp: VideoPanelProc's messages. Presses copy what they need out of the record and
// unlock it before running anything, since an action may destroy the panel.
#include "korivan/video/video_panel.h"

#include <cstring>

#include "korivan/host/library_palette.h"
#include "korivan/host/library_state.h"
#include "korivan/host/library_strings.h"
#include "korivan/host/system_commands.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/bitmap_cache.h"
#include "korivan/panels/data_picture.h"
#include "korivan/panels/layout_scale.h"
#include "korivan/panels/panel_descriptor.h"
#include "korivan/panels/panel_image.h"
#include "korivan/panels/panel_lifecycle.h"
#include "korivan/panels/panel_lists.h"
#include "korivan/panels/panel_table.h"
#include "korivan/sound/wave_devices.h"
#include "korivan/video/mci_config.h"
#include "korivan/video/video_button.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/kernel_resources.h"
#include "platform/api/user.h"
#include "platform/api/viewer_api.h"
#include "platform/base/bounded_copy.h"

namespace {

constexpr WORD VIDEO_PANEL_DESCRIPTOR = 500;
constexpr WORD FULL_SCREEN_FACE_ID = 340;
constexpr int SOUND_CAPTION_ROOM = 20;
constexpr int CLASS_NAME_ROOM = 33;
constexpr INT VIDEO_PANEL = 29;
constexpr WORD ACTION_DESTROY_VIDEO_PANEL = 1;
constexpr WORD ACTION_REMOVE_OTHERS = 2;
constexpr WORD ACTION_REMOVE_ALL = 3;
// The unlimited height of a bar whose instance is not the attached one.
constexpr INT ANY_HEIGHT = 0x7FFF;

VideoButtonRecord& VideoButton(VideoPanelRecord& record, WORD id) {
    return record.videoButtons[id - FIRST_VIDEO_BUTTON_ID];
}

void ReadDescriptor(VideoPanelRecord& record) {
    HMODULE module = Library().moduleHandle;
    HRSRC found = FindResource(module, MAKEINTRESOURCE(VIDEO_PANEL_DESCRIPTOR), RT_RCDATA);
    HGLOBAL loaded = found != 0 ? LoadResource(module, found) : 0;
    const auto* bytes = loaded != 0 ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr) {
        if (loaded != 0) FreeResource(loaded);
        return;
    }
    platform::base::ByteCursor cursor = platform::base::MakeCursor(bytes, SizeofResource(module, found));
    VideoPanelRecord read = record;
    read.designWidth = platform::base::TakeI16(cursor);
    read.designHeight = platform::base::TakeI16(cursor);
    read.backgroundColour = TakeDescriptorColour(cursor);
    bool whole = true;
    for (ButtonRecord& button : read.buttons) whole = whole && TakeDescriptorButton(cursor, button);
    read.offDownFaceId = platform::base::TakeU16(cursor);
    read.offUpFaceId = platform::base::TakeU16(cursor);
    read.onDownFaceId = platform::base::TakeU16(cursor);
    read.onUpFaceId = platform::base::TakeU16(cursor);
    for (VideoButtonRecord& button : read.videoButtons) {
        button.upCaptionColour = TakeDescriptorColour(cursor);
        button.downCaptionColour = TakeDescriptorColour(cursor);
    }
    // A descriptor cut short gives nothing: the record keeps its zeros.
    if (whole && !cursor.shortRead) record = read;
    UnlockResource(loaded);
    FreeResource(loaded);
}

INT MaxHeight(HINSTANCE viewerInstance) {
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (instance == nullptr) return ANY_HEIGHT;
    return instance->mainCaptionShown != 0 ? MAX_HEIGHT_WITH_CAPTION : MAX_HEIGHT_WITHOUT_CAPTION;
}

void SetLamps(HWND dialog, WORD config) {
    auto lamp = [](bool on) { return static_cast<WPARAM>(on ? VBS_ON : VBS_OFF); };
    SendDlgItemMessage(dialog, SOUND_ID, VBM_SETSTATE, lamp((config & CFG_SOUND) != 0), 0);
    if (HasWaveDevice() == 0) EnableWindow(GetDlgItem(dialog, SOUND_ID), FALSE);
    SendDlgItemMessage(dialog, FULL_SCREEN_ID, VBM_SETSTATE, lamp((config & CFG_FULLSCREEN) != 0), 0);
    bool left = (config & CFG_LEFT_CHOICE) != 0;
    SendDlgItemMessage(dialog, LEFT_CHOICE_ID, VBM_SETSTATE, lamp(left), 0);
    SendDlgItemMessage(dialog, RIGHT_CHOICE_ID, VBM_SETSTATE, lamp(!left), 0);
}

BOOL Initialise(HWND dialog, HGLOBAL block) {
    if (auto* record = static_cast<VideoPanelRecord*>(GlobalLock(block)); record != nullptr) {
        LoadVideoPanelResources(dialog, *record);
        SIZE size = LayoutPanelSize(dialog, record->designWidth, record->designHeight, MaxHeight(record->viewerInstance));
        SetWindowPos(dialog, 0, record->posX, record->posY, size.cx, size.cy, SWP_NOZORDER);
        VideoButton(*record, FULL_SCREEN_ID).caption[0] = '\0';
        char sound[SOUND_CAPTION_ROOM] = {};
        LoadLibraryString(STR_SOUND, sound, sizeof sound);
        platform::base::CopyBounded(VideoButton(*record, SOUND_ID).caption, CAPTION_SIZE, sound);
        VideoButton(*record, FULL_SCREEN_ID).command[0] = '\0';
        VideoButton(*record, SOUND_ID).command[0] = '\0';
        SetLamps(dialog, GetMciConfig(record->viewerInstance));
        GlobalUnlock(block);
    }
    SetProp(dialog, DIALOG_PROP, block);
    return TRUE;
}

BOOL EraseBackground(HWND dialog, HDC dc) {
    RECT client{};
    GetClientRect(dialog, &client);
    VideoPanelRecord* record = LockVideoPanelRecord(dialog);
    if (record == nullptr) {
        HGDIOBJ previous = SelectObject(dc, GetStockObject(BLACK_BRUSH));
        PatBlt(dc, 0, 0, client.right, client.bottom, PATCOPY);
        SelectObject(dc, previous);
        return TRUE;
    }
    if (HBRUSH brush = CreateSolidBrush(record->backgroundColour); brush != 0) {
        SelectedPalette selected = SelectCurrentPalette(dc, record->viewerInstance);
        HGDIOBJ previous = SelectObject(dc, brush);
        PatBlt(dc, 0, 0, client.right, client.bottom, PATCOPY);
        SelectObject(dc, previous);
        RestorePalette(selected);
        DeleteObject(brush);
    }
    UnlockVideoPanelRecord(dialog);
    return TRUE;
}

void CopyFace(HDC dc, HBITMAP face, const RECT& rect) {
    HDC memory = CreateCompatibleDC(dc);
    if (memory == 0) return;
    SetMapMode(memory, GetMapMode(dc));
    HGDIOBJ previous = SelectObject(memory, face);
    BITMAP info{};
    GetObject(face, sizeof info, &info);
    POINT size{info.bmWidth, info.bmHeight};
    DPtoLP(dc, &size, 1);
    POINT source{rect.left, rect.top};
    DPtoLP(memory, &source, 1);
    BitBlt(dc, rect.left, rect.top, size.x, size.y, memory, source.x, source.y, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

void DrawVideoCaption(HWND dialog, HDC dc, const RECT& rect, LPCSTR caption, COLORREF colour, bool pressed) {
    RECT text = rect;
    InflateRect(&text, -3, -3);
    text.left += 2;
    text.right -= 20;  // clear of the lamp
    auto dialogFont = static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
    HFONT made = 0;
    LOGFONT thin{};
    if (dialogFont != 0 && !IsLayoutScaleFitting(Library().layoutScaleX) && GetObject(dialogFont, sizeof thin, &thin) != 0) {
        thin.lfWeight = FW_THIN;
        made = CreateFontIndirect(&thin);
    }
    HFONT font = made != 0 ? made : dialogFont;
    HGDIOBJ previous = font != 0 ? SelectObject(dc, font) : 0;
    SetTextColor(dc, colour);
    if (pressed) OffsetRect(&text, 2, 2);
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, caption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (previous != 0) SelectObject(dc, previous);
    if (made != 0) DeleteObject(made);
}

void DrawVideoButton(HWND dialog, HDC dc, WORD id, const RECT& rect, VideoPanelRecord& record) {
    SelectedPalette selected = SelectCurrentPalette(dc, record.viewerInstance);
    const VideoButtonRecord& button = VideoButton(record, id);
    HBITMAP face = 0;
    bool pressed = false;
    if (id == FULL_SCREEN_ID) {
        face = record.fullScreenFace;
    } else {
        auto state = static_cast<WORD>(SendDlgItemMessage(dialog, id, VBM_GETSTATE, 0, 0));
        pressed = (state & VBS_PRESSED) != 0;
        if ((state & VBS_OFF) != 0)
            face = pressed ? record.offDownFace : record.offUpFace;
        else if ((state & VBS_ON) != 0)
            face = pressed ? record.onDownFace : record.onUpFace;
    }
    if (face != 0) {
        CopyFace(dc, face, rect);
        if (button.caption[0] != '\0')
            DrawVideoCaption(dialog, dc, rect, button.caption, pressed ? button.downCaptionColour : button.upCaptionColour,
                             pressed);
    }
    RestorePalette(selected);
}

BOOL DrawItem(HWND dialog, const DRAWITEMSTRUCT* item) {
    if (item == nullptr || (item->itemAction & ODA_FOCUS) != 0) return TRUE;
    VideoPanelRecord* record = LockVideoPanelRecord(dialog);
    if (record == nullptr) return TRUE;
    char name[CLASS_NAME_ROOM] = {};
    GetClassName(item->hwndItem, name, sizeof name);
    if (std::strcmp(name, "KRV_ODVidBtn") == 0) {
        DrawVideoButton(dialog, item->hDC, static_cast<WORD>(item->CtlID), item->rcItem, *record);
    } else if (std::strcmp(name, "KRV_ODBtn") == 0 && item->CtlID >= FIRST_BUTTON_ID &&
               item->CtlID < FIRST_BUTTON_ID + VIDEO_PANEL_BUTTONS) {
        const ButtonRecord& button = record->buttons[item->CtlID - FIRST_BUTTON_ID];
        WORD pressed = (item->itemState & ODS_SELECTED) != 0 ? 1 : 0;
        INT face = pressed != 0 ? button.downFaceId : button.upFaceId;
        if (face >= 0)
            DrawPanelImage(dialog, item->hDC, item->rcItem, POINT{item->rcItem.left, item->rcItem.top}, face,
                           button.caption, button.captionSizeStep,
                           pressed != 0 ? button.downCaptionColour : button.upCaptionColour, pressed, button.captionAlign,
                           button.captionReserved, button.captionAlignFlags);
    }
    UnlockVideoPanelRecord(dialog);
    return TRUE;
}

void RemoveOtherPanels(HINSTANCE viewerInstance, HWND main) {
    for (INT panel = 0; panel < PANEL_COUNT; ++panel) {
        if (panel != VIDEO_PANEL && PanelWindow(viewerInstance, panel) != 0) KRVREMOVEPANEL(main, panel);
    }
}

// The video action of a pressed button, before its macro runs.
void CarryOutVideoAction(HINSTANCE viewerInstance, HWND main, WORD action) {
    switch (action) {
        case ACTION_DESTROY_VIDEO_PANEL:
            if (HWND panel = GetVideoPanelWindow(viewerInstance); panel != 0) DestroyWindow(panel);
            break;
        case ACTION_REMOVE_OTHERS: RemoveOtherPanels(viewerInstance, main); break;
        case ACTION_REMOVE_ALL: KRVREMOVEPANELWSTR(main, "ALL"); break;
        default: break;
    }
}

struct Press {
    HINSTANCE viewerInstance;
    VWR viewer;
    HWND main;
    char command[TEXT_SIZE];
    WORD action;
};

Press CopyPress(const VideoPanelRecord& record, LPCSTR command, WORD action) {
    Press press{};
    press.viewerInstance = record.viewerInstance;
    press.viewer = VWRFROMHINST(record.viewerInstance);
    press.main = HWNDFROMVWR(press.viewer);
    platform::base::CopyBounded(press.command, sizeof press.command, command);
    press.action = action;
    return press;
}

BOOL PressOrdinaryButton(HWND dialog, int index) {
    VideoPanelRecord* record = LockVideoPanelRecord(dialog);
    if (record == nullptr) return FALSE;
    const ButtonRecord& button = record->buttons[index];
    if (button.command[0] == '\0') {
        UnlockVideoPanelRecord(dialog);
        return TRUE;
    }
    HWND owner = GetParent(dialog);
    Press press = CopyPress(*record, button.command, button.action);
    UnlockVideoPanelRecord(dialog);
    if (ConfirmExit(dialog, press.command) == 0) return TRUE;
    CarryOutVideoAction(press.viewerInstance, press.main, press.action);
    if (press.action == ACTION_REMOVE_OTHERS || (press.action >= 5 && press.action <= 7)) {
        if (owner != 0) SetFocus(owner);
    }
    VWRCOMMAND(press.viewer, nullptr, press.command, 0);
    return TRUE;
}

BOOL PressChoice(HWND dialog, WORD id) {
    VideoPanelRecord* record = LockVideoPanelRecord(dialog);
    if (record == nullptr) return FALSE;
    WORD config = GetMciConfig(record->viewerInstance);
    WORD chosen = id == LEFT_CHOICE_ID ? CFG_LEFT_CHOICE : CFG_RIGHT_CHOICE;
    if ((config & chosen) != 0) {
        UnlockVideoPanelRecord(dialog);
        return FALSE;
    }
    SetMciConfig(record->viewerInstance, static_cast<WORD>((config & ~(CFG_LEFT_CHOICE | CFG_RIGHT_CHOICE)) | chosen));
    const VideoButtonRecord& button = VideoButton(*record, id);
    if (button.command[0] == '\0') {
        UnlockVideoPanelRecord(dialog);
        return FALSE;
    }
    Press press = CopyPress(*record, button.command, button.action);
    UnlockVideoPanelRecord(dialog);
    HWND parent = GetParent(dialog);
    CarryOutVideoAction(press.viewerInstance, press.main, press.action);
    if (parent != 0 && IsWindow(parent)) SetFocus(parent);
    VWRCOMMAND(press.viewer, nullptr, press.command, 0);
    return FALSE;
}

BOOL ToggleConfig(HWND dialog, WORD bits) {
    VideoPanelRecord* record = LockVideoPanelRecord(dialog);
    if (record == nullptr) return FALSE;
    HINSTANCE viewerInstance = record->viewerInstance;
    UnlockVideoPanelRecord(dialog);
    SetMciConfig(viewerInstance, static_cast<WORD>(GetMciConfig(viewerInstance) ^ bits));
    return FALSE;
}

BOOL Command(HWND dialog, WPARAM id) {
    if (id >= FIRST_BUTTON_ID && id < FIRST_BUTTON_ID + VIDEO_PANEL_BUTTONS)
        return PressOrdinaryButton(dialog, static_cast<int>(id - FIRST_BUTTON_ID));
    switch (id) {
        case LEFT_CHOICE_ID:
        case RIGHT_CHOICE_ID: return PressChoice(dialog, static_cast<WORD>(id));
        case FULL_SCREEN_ID: return ToggleConfig(dialog, CFG_WINDOW | CFG_FULLSCREEN);
        case SOUND_ID: return ToggleConfig(dialog, CFG_SOUND);
        default: return FALSE;
    }
}

BOOL Destroyed(HWND dialog) {
    auto block = static_cast<HGLOBAL>(GetProp(dialog, DIALOG_PROP));
    if (VideoPanelRecord* record = LockVideoPanelRecord(dialog); record != nullptr) {
        SetVideoPanelWindow(record->viewerInstance, 0);
        FreeVideoPanelResources(*record);
        UnlockVideoPanelRecord(dialog);
    }
    if (block != 0) GlobalFree(block);
    RemoveProp(dialog, DIALOG_PROP);
    return FALSE;
}

}  // namespace

void LoadVideoPanelResources(HWND dialog, VideoPanelRecord& record) {
    ReadDescriptor(record);
    for (const ButtonRecord& button : record.buttons) {
        AcquireBitmap(dialog, button.downFaceId);
        AcquireBitmap(dialog, button.upFaceId);
    }
    record.offDownFace = LoadDataBitmap(dialog, record.offDownFaceId);
    record.offUpFace = LoadDataBitmap(dialog, record.offUpFaceId);
    record.onDownFace = LoadDataBitmap(dialog, record.onDownFaceId);
    record.onUpFace = LoadDataBitmap(dialog, record.onUpFaceId);
    record.fullScreenFace = LoadDataBitmap(dialog, FULL_SCREEN_FACE_ID);
}

void FreeVideoPanelResources(const VideoPanelRecord& record) {
    for (const ButtonRecord& button : record.buttons) {
        ReleaseBitmap(button.downFaceId);
        ReleaseBitmap(button.upFaceId);
    }
    for (HBITMAP face : {record.offDownFace, record.offUpFace, record.onDownFace, record.onUpFace, record.fullScreenFace}) {
        if (face != 0) DeleteObject(face);
    }
}

HBITMAP LoadDataBitmap(HWND window, WORD id) {
    DataPicture picture = OpenDataPicture(id);
    if (picture.loaded == 0) return 0;
    HDC dc = GetDC(window);
    SelectedPalette selected = SelectPaletteForDrawing(dc, Library().libraryPalette);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, picture.width, picture.height);
    if (bitmap != 0)
        SetDIBits(dc, bitmap, 0, static_cast<UINT>(picture.height), picture.bits, PictureInfo(picture), DIB_RGB_COLORS);
    CloseDataPicture(picture);
    RestorePalette(selected);
    ReleaseDC(window, dc);
    return bitmap;
}

BOOL VideoPanelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: return Initialise(dialog, static_cast<HGLOBAL>(lParam));
        case WM_ERASEBKGND: return EraseBackground(dialog, static_cast<HDC>(wParam));
        case WM_DRAWITEM: return DrawItem(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        case WM_COMMAND: return Command(dialog, wParam);
        case WM_NCDESTROY: return Destroyed(dialog);
        default: return FALSE;
    }
}
