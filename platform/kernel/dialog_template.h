// dialog_template.h: reading a dialog template (RT_DIALOG bytes) into a record USER can build a
// dialog from. The byte layout is written down in dialog_template_format.h.
// Invariants: a template is taken whole or refused whole; a refusal names what was wrong and
// leaves the output empty. Bytes past the last item are ignored (resources may be padded).
// Elsewhere: creating the dialog and its controls (USER).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/win_types.h"

namespace platform::kernel {

// A string that the layout allows to be an ordinal instead (menus, control texts).
struct TemplateText {
    bool isOrdinal = false;
    WORD ordinal = 0;
    std::string text;
};

struct DialogItemTemplate {
    INT x = 0;
    INT y = 0;
    INT cx = 0;
    INT cy = 0;
    WORD id = 0;
    DWORD style = 0;
    std::uint8_t predefinedClass = 0;  // 0x80..0x85, or 0 when the class is named
    std::string className;             // always set: "BUTTON" for 0x80, or the name given
    TemplateText text;
    std::vector<BYTE> extra;  // the creation data handed to the control
};

struct DialogTemplate {
    DWORD style = 0;
    INT x = 0;
    INT y = 0;
    INT cx = 0;
    INT cy = 0;
    TemplateText menu;      // empty text, not an ordinal: no menu
    std::string className;  // empty: the dialog class
    std::string caption;
    bool hasFont = false;   // DS_SETFONT
    WORD pointSize = 0;
    std::string faceName;
    std::vector<DialogItemTemplate> items;
};

enum class DialogTemplateError {
    None,
    Truncated,           // the bytes end inside a field or before the last item
    UnterminatedString,  // a string runs to the end of the bytes
    UnknownClass,        // a class byte 0x80..0xFE that names no predefined class
};

const char* DescribeDialogTemplateError(DialogTemplateError error);

// Reads the template; on a refusal `out` is left empty.
[[nodiscard]] DialogTemplateError ParseDialogTemplate(const void* bytes, DWORD size, DialogTemplate& out);

}  // namespace platform::kernel
