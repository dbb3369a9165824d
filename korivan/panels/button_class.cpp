// button_class.cpp: registering KRV_ODBtn, its procedure, and painting a button from its record.
#include "korivan/panels/button_class.h"

#include "korivan/host/library_state.h"
#include "korivan/panels/panel_image.h"
#include "korivan/panels/panel_record.h"
#include "platform/api/user.h"

WORD RegisterButtonClass(HMODULE module) {
    WNDCLASS buttonClass{};
    if (!GetClassInfo(0, "BUTTON", &buttonClass)) return 0;
    Library().buttonBaseProc = buttonClass.lpfnWndProc;
    buttonClass.lpfnWndProc = &ODBUTTONPROC;
    buttonClass.hInstance = module;
    buttonClass.lpszMenuName = nullptr;
    buttonClass.lpszClassName = BUTTON_CLASS_NAME;
    return RegisterClass(&buttonClass) != 0 ? 1 : 0;
}

LRESULT ODBUTTONPROC(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC base = Library().buttonBaseProc;
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_ERASEBKGND: return 1;
        case WM_LBUTTONUP: {
            LRESULT result = base != nullptr ? CallWindowProc(base, button, message, wParam, lParam) : 0;
            // The click may have removed the panel, and the button with it.
            if (IsWindow(button)) SetFocus(GetParent(GetParent(button)));
            return result;
        }
        default: break;
    }
    return base != nullptr ? CallWindowProc(base, button, message, wParam, lParam)
                           : DefWindowProc(button, message, wParam, lParam);
}

BOOL DrawPanelButton(HWND panel, const DRAWITEMSTRUCT* item) {
    if (item == nullptr || (item->itemAction & ODA_FOCUS) != 0) return TRUE;
    if (item->CtlID < FIRST_BUTTON_ID || item->CtlID >= FIRST_BUTTON_ID + MAX_BUTTONS) return TRUE;
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return TRUE;
    const ButtonRecord& button = record->buttons[item->CtlID - FIRST_BUTTON_ID];
    WORD pressed = (item->itemState & ODS_SELECTED) != 0 ? 1 : 0;
    INT face = pressed != 0 ? button.downFaceId : button.upFaceId;
    COLORREF colour = pressed != 0 ? button.downCaptionColour : button.upCaptionColour;
    if (face >= 0) {
        DrawPanelImage(panel, item->hDC, item->rcItem, POINT{item->rcItem.left, item->rcItem.top}, face,
                       button.caption, button.captionSizeStep, colour, pressed, button.captionAlign,
                       button.captionReserved, button.captionAlignFlags);
    }
    UnlockPanelRecord(panel);
    return TRUE;
}
