// layout_scale.cpp: computing the scale once and rescaling a panel's controls by it.
#include "korivan/panels/layout_scale.h"

#include <algorithm>
#include <cstring>

#include "korivan/host/library_state.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/user.h"

namespace {

constexpr int CLASS_NAME_ROOM = 128;
constexpr const char* SCALED_CLASSES[] = {"Button", "KRV_ODBtn", "Static", "KRV_VideoCtrl", "KRV_ODVidBtn"};

bool IsScaledClass(const char* name) {
    if (std::strlen(name) < 2) return false;
    for (const char* scaled : SCALED_CLASSES) {
        if (std::strcmp(name, scaled) == 0) return true;
    }
    return false;
}

INT Scale(INT value, LONG scale) { return static_cast<INT>((static_cast<LONG>(value) * scale + 5000) / 10000); }

}  // namespace

void ComputeLayoutScale(HWND panel, INT designWidth, INT designHeight) {
    RECT client{};
    GetClientRect(panel, &client);
    LONG width = client.right - client.left;
    LONG height = client.bottom - client.top;
    LibraryState& library = Library();
    if (width != 0) library.layoutScaleX = static_cast<LONG>(designWidth) * 10000 / width;
    if (height != 0) library.layoutScaleY = static_cast<LONG>(designHeight) * 10000 / height;
}

void ScalePanelChildren(HWND panel) {
    auto callback = reinterpret_cast<WNDENUMPROC>(GetProcAddress(Library().moduleHandle, "EnumChildProc"));
    if (callback != nullptr) EnumChildWindows(panel, callback, 0);
}

BOOL EnumChildProc(HWND child, LPARAM) {
    char name[CLASS_NAME_ROOM] = "";
    GetClassName(child, name, sizeof name);
    if (!IsScaledClass(name)) return 1;
    RECT rect{};
    GetWindowRect(child, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    MapWindowPoints(0, GetParent(child), corners, 2);
    const LibraryState& library = Library();
    INT left = Scale(corners[0].x, library.layoutScaleX);
    INT right = Scale(corners[1].x, library.layoutScaleX);
    INT top = Scale(corners[0].y, library.layoutScaleY);
    INT bottom = Scale(corners[1].y, library.layoutScaleY);
    SetWindowPos(child, 0, left, top, right - left, bottom - top, SWP_NOZORDER);
    return 1;
}

SIZE LayoutPanelSize(HWND panel, INT designWidth, INT designHeight, INT maxHeight) {
    if (Library().layoutScaleX == 0) ComputeLayoutScale(panel, designWidth, designHeight);
    if (!IsLayoutScaleFitting(Library().layoutScaleX)) {
        ScalePanelChildren(panel);
        return SIZE{designWidth, designHeight};
    }
    RECT rect{};
    GetWindowRect(panel, &rect);
    return SIZE{std::min<INT>(static_cast<INT>(rect.right - rect.left), MAX_PANEL_WIDTH),
                std::min<INT>(static_cast<INT>(rect.bottom - rect.top), maxHeight)};
}
