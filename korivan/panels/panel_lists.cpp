// panel_lists.cpp: reading panel lists and acting on the panels they name.
// A listed panel counts only when its table entry is set and IsWindow confirms it.
#include "korivan/panels/panel_lists.h"

#include <cstring>

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/panels/panel_lifecycle.h"
#include "korivan/panels/panel_table.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"

namespace {

constexpr int LIST_ROOM = 128;
constexpr char SEPARATORS[] = " ,\t\n";

// A token of decimal digits naming a panel number 0..33, or -1. Any other character makes the
// token name nothing (rather than read as a digit), and so does a value past 33.
INT ReadPanelNumber(const char* token, std::size_t length) {
    INT value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        char c = token[i];
        if (c < '0' || c > '9') return -1;
        value = static_cast<INT>(value * 10 + (c - '0'));
        if (value >= PANEL_COUNT) return -1;
    }
    return length == 0 ? -1 : value;
}

HWND CountedPanel(HINSTANCE viewerInstance, INT panel) {
    HWND window = PanelWindow(viewerInstance, panel);
    return window != 0 && IsWindow(window) ? window : 0;
}

bool IsNamed(const PanelSelection& selection, INT panel) { return selection.all || selection.listed[panel]; }

}  // namespace

bool ReadPanelList(LPCSTR panels, PanelSelection& out) {
    out = PanelSelection{};
    if (panels == nullptr || panels[0] == '\0') return false;
    char text[LIST_ROOM];
    platform::base::CopyBounded(text, sizeof text, panels);
    AnsiUpper(text);
    if (std::strstr(text, "ALL") != nullptr || std::strstr(text, "-1") != nullptr) {
        out.all = true;
        return true;
    }
    for (const char* at = text; *at != '\0';) {
        std::size_t skip = std::strspn(at, SEPARATORS);
        at += skip;
        std::size_t length = std::strcspn(at, SEPARATORS);
        INT panel = ReadPanelNumber(at, length);
        if (panel >= 0) out.listed[panel] = true;
        at += length;
    }
    return true;
}

WORD KRVHIDEPANELWSTR(DWORD window, LPCSTR panels) {
    HWND given = CallingWindow(window, "KRVHIDEPANELWSTR");
    HINSTANCE viewerInstance = WindowInstance(given);
    PanelSelection selection;
    if (!ReadPanelList(panels, selection)) return 0;
    bool hidAny = false;
    for (INT panel = 0; panel < PANEL_COUNT; ++panel) {
        HWND panelWindow = IsNamed(selection, panel) ? CountedPanel(viewerInstance, panel) : 0;
        if (panelWindow == 0) continue;
        ShowWindow(panelWindow, SW_HIDE);
        hidAny = true;
    }
    if (hidAny) SetFocus(given);
    return 0;
}

WORD HPWS(DWORD window, LPCSTR panels) { return KRVHIDEPANELWSTR(window, panels); }

WORD KRVSHOWHIDEPANELS(DWORD window, LPCSTR panels) {
    HWND given = CallingWindow(window, "KRVSHOWHIDEPANELS");
    HINSTANCE viewerInstance = WindowInstance(given);
    PanelSelection selection;
    if (!ReadPanelList(panels, selection)) return 0;
    bool changedAny = false;
    for (INT panel = 0; panel < PANEL_COUNT; ++panel) {
        HWND panelWindow = CountedPanel(viewerInstance, panel);
        if (panelWindow == 0) continue;
        ShowWindow(panelWindow, IsNamed(selection, panel) ? SW_SHOW : SW_HIDE);
        changedAny = true;
    }
    if (changedAny) SetFocus(given);
    return 0;
}

WORD SHP(DWORD window, LPCSTR panels) { return KRVSHOWHIDEPANELS(window, panels); }

WORD KRVREMOVEPANELWSTR(DWORD window, LPCSTR panels) {
    HINSTANCE viewerInstance = WindowInstance(CallingWindow(window, "KRVREMOVEPANELWSTR"));
    PanelSelection selection;
    if (!ReadPanelList(panels, selection)) return 0;
    for (INT panel = 0; panel < PANEL_COUNT; ++panel) {
        HWND panelWindow = IsNamed(selection, panel) ? CountedPanel(viewerInstance, panel) : 0;
        if (panelWindow != 0) DestroyWindow(panelWindow);
    }
    RemoveVideoPanel(viewerInstance);
    return 0;
}

WORD RPWS(DWORD window, LPCSTR panels) { return KRVREMOVEPANELWSTR(window, panels); }
