// style_names.h: the style names a script may write, with their values taken from
// platform/api/user_styles.h, so that each value is defined once for the platform and the compiler.
// Names are matched exactly (upper case, as written in the API). Extended styles (WS_EX_) have no
// place in a 16-bit template and are not offered.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/api/user_styles.h"

namespace rc {

struct StyleName {
    std::string_view name;
    std::uint32_t value;
};

// The macro spells each name once, as the text and as the constant, so no name can be paired
// with another name's value; nothing else could stringify an identifier.
#define RC_STYLE(name) StyleName{#name, name}
inline constexpr StyleName STYLE_NAMES[] = {
    RC_STYLE(WS_OVERLAPPED), RC_STYLE(WS_POPUP), RC_STYLE(WS_CHILD), RC_STYLE(WS_MINIMIZE),
    RC_STYLE(WS_VISIBLE), RC_STYLE(WS_DISABLED), RC_STYLE(WS_CLIPSIBLINGS), RC_STYLE(WS_CLIPCHILDREN),
    RC_STYLE(WS_MAXIMIZE), RC_STYLE(WS_CAPTION), RC_STYLE(WS_BORDER), RC_STYLE(WS_DLGFRAME),
    RC_STYLE(WS_VSCROLL), RC_STYLE(WS_HSCROLL), RC_STYLE(WS_SYSMENU), RC_STYLE(WS_THICKFRAME),
    RC_STYLE(WS_GROUP), RC_STYLE(WS_TABSTOP), RC_STYLE(WS_MINIMIZEBOX), RC_STYLE(WS_MAXIMIZEBOX),
    RC_STYLE(WS_TILED), RC_STYLE(WS_ICONIC), RC_STYLE(WS_SIZEBOX), RC_STYLE(WS_CHILDWINDOW),
    RC_STYLE(WS_OVERLAPPEDWINDOW), RC_STYLE(WS_TILEDWINDOW), RC_STYLE(WS_POPUPWINDOW),
    RC_STYLE(DS_ABSALIGN), RC_STYLE(DS_SYSMODAL), RC_STYLE(DS_LOCALEDIT), RC_STYLE(DS_SETFONT),
    RC_STYLE(DS_MODALFRAME), RC_STYLE(DS_NOIDLEMSG),
    RC_STYLE(BS_PUSHBUTTON), RC_STYLE(BS_DEFPUSHBUTTON), RC_STYLE(BS_CHECKBOX), RC_STYLE(BS_AUTOCHECKBOX),
    RC_STYLE(BS_RADIOBUTTON), RC_STYLE(BS_3STATE), RC_STYLE(BS_AUTO3STATE), RC_STYLE(BS_GROUPBOX),
    RC_STYLE(BS_USERBUTTON), RC_STYLE(BS_AUTORADIOBUTTON), RC_STYLE(BS_OWNERDRAW), RC_STYLE(BS_LEFTTEXT),
    RC_STYLE(SS_LEFT), RC_STYLE(SS_CENTER), RC_STYLE(SS_RIGHT), RC_STYLE(SS_ICON), RC_STYLE(SS_BLACKRECT),
    RC_STYLE(SS_GRAYRECT), RC_STYLE(SS_WHITERECT), RC_STYLE(SS_BLACKFRAME), RC_STYLE(SS_GRAYFRAME),
    RC_STYLE(SS_WHITEFRAME), RC_STYLE(SS_USERITEM), RC_STYLE(SS_SIMPLE), RC_STYLE(SS_LEFTNOWORDWRAP),
    RC_STYLE(SS_NOPREFIX),
};
#undef RC_STYLE

inline std::optional<std::uint32_t> FindStyle(std::string_view name) {
    for (const StyleName& style : STYLE_NAMES) {
        if (style.name == name) return style.value;
    }
    return std::nullopt;
}

}  // namespace rc
