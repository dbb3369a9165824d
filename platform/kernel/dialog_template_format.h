// dialog_template_format.h: the byte layout of a dialog template (RT_DIALOG), the 16-bit Windows
// layout, as the resource compiler writes it and ParseDialogTemplate (dialog_template.h) reads it.
// All numbers are little-endian; nothing is aligned or padded; strings are zero-terminated bytes.
//
//   Header                                Each item (count times, straight after the header)
//   DWORD style                           WORD  x, y, cx, cy  (dialog units, signed)
//   BYTE  item count (0..255)             WORD  control id
//   WORD  x, y, cx, cy (dialog units)     DWORD style
//   menu:    0x00 = none, 0xFF + WORD     class: one byte 0x80..0x85 = a predefined class
//            ordinal, else a string              (DLGT_PREDEFINED_CLASSES), else a string whose
//   class:   a string; empty = the               first byte is below 0x80
//            dialog class                 text:  0xFF + WORD ordinal, else a string
//   caption: a string                     BYTE  count of extra bytes, then those bytes
//   if style has DS_SETFONT:              (the extra bytes reach the control's WM_CREATE)
//     WORD point size, face name string
#pragma once

#include <cstdint>

namespace platform::kernel {

constexpr std::uint8_t DLGT_ORDINAL = 0xFF;         // the next WORD is an ordinal, not a string
constexpr std::uint8_t DLGT_PREDEFINED_FLAG = 0x80;  // a class byte with this bit names a class
constexpr unsigned DLGT_MAX_ITEMS = 255;             // the item count is one byte

struct PredefinedClass {
    std::uint8_t code;
    const char* name;  // as registered; class names are matched without regard to case
};

constexpr PredefinedClass DLGT_PREDEFINED_CLASSES[] = {
    {0x80, "BUTTON"},  {0x81, "EDIT"},      {0x82, "STATIC"},
    {0x83, "LISTBOX"}, {0x84, "SCROLLBAR"}, {0x85, "COMBOBOX"},
};

}  // namespace platform::kernel
