// dialog_template.cpp: the dialog template reader, one field after another through the byte
// cursor; each field is checked where its value starts to matter.
#include "platform/kernel/dialog_template.h"

#include "platform/api/user_styles.h"
#include "platform/base/byte_cursor.h"
#include "platform/kernel/dialog_template_format.h"

namespace platform::kernel {

namespace {

using base::ByteCursor;

// A zero-terminated string, its first byte already taken.
DialogTemplateError TakeRestOfString(ByteCursor& c, std::uint8_t first, std::string& out) {
    out.clear();
    if (first == 0) return DialogTemplateError::None;
    out.push_back(static_cast<char>(first));
    out += base::TakeCString(c);
    return c.shortRead ? DialogTemplateError::UnterminatedString : DialogTemplateError::None;
}

DialogTemplateError TakeString(ByteCursor& c, std::string& out) {
    std::uint8_t first = base::TakeU8(c);
    if (c.shortRead) return DialogTemplateError::Truncated;
    return TakeRestOfString(c, first, out);
}

// A string or 0xFF followed by an ordinal.
DialogTemplateError TakeText(ByteCursor& c, TemplateText& out) {
    out = TemplateText{};
    std::uint8_t first = base::TakeU8(c);
    if (c.shortRead) return DialogTemplateError::Truncated;
    if (first == DLGT_ORDINAL) {
        out.isOrdinal = true;
        out.ordinal = base::TakeU16(c);
        return c.shortRead ? DialogTemplateError::Truncated : DialogTemplateError::None;
    }
    return TakeRestOfString(c, first, out.text);
}

DialogTemplateError TakeClass(ByteCursor& c, DialogItemTemplate& item) {
    std::uint8_t first = base::TakeU8(c);
    if (c.shortRead) return DialogTemplateError::Truncated;
    if ((first & DLGT_PREDEFINED_FLAG) == 0) return TakeRestOfString(c, first, item.className);
    for (const PredefinedClass& known : DLGT_PREDEFINED_CLASSES) {
        if (known.code == first) {
            item.predefinedClass = first;
            item.className = known.name;
            return DialogTemplateError::None;
        }
    }
    return DialogTemplateError::UnknownClass;
}

DialogTemplateError TakeItem(ByteCursor& c, DialogItemTemplate& item) {
    item.x = base::TakeI16(c);
    item.y = base::TakeI16(c);
    item.cx = base::TakeI16(c);
    item.cy = base::TakeI16(c);
    item.id = base::TakeU16(c);
    item.style = base::TakeU32(c);
    if (c.shortRead) return DialogTemplateError::Truncated;
    if (DialogTemplateError error = TakeClass(c, item); error != DialogTemplateError::None) return error;
    if (DialogTemplateError error = TakeText(c, item.text); error != DialogTemplateError::None) return error;
    std::uint8_t extraCount = base::TakeU8(c);
    item.extra.resize(extraCount);
    if (extraCount > 0) base::TakeBytes(c, item.extra.data(), extraCount);
    return c.shortRead ? DialogTemplateError::Truncated : DialogTemplateError::None;
}

DialogTemplateError TakeTemplate(ByteCursor& c, DialogTemplate& out) {
    out.style = base::TakeU32(c);
    std::uint8_t count = base::TakeU8(c);
    out.x = base::TakeI16(c);
    out.y = base::TakeI16(c);
    out.cx = base::TakeI16(c);
    out.cy = base::TakeI16(c);
    if (c.shortRead) return DialogTemplateError::Truncated;
    if (DialogTemplateError error = TakeText(c, out.menu); error != DialogTemplateError::None) return error;
    if (DialogTemplateError error = TakeString(c, out.className); error != DialogTemplateError::None) return error;
    if (DialogTemplateError error = TakeString(c, out.caption); error != DialogTemplateError::None) return error;
    if ((out.style & DS_SETFONT) != 0) {
        out.hasFont = true;
        out.pointSize = base::TakeU16(c);
        if (c.shortRead) return DialogTemplateError::Truncated;
        if (DialogTemplateError error = TakeString(c, out.faceName); error != DialogTemplateError::None) return error;
    }
    out.items.resize(count);
    for (DialogItemTemplate& item : out.items) {
        if (DialogTemplateError error = TakeItem(c, item); error != DialogTemplateError::None) return error;
    }
    return DialogTemplateError::None;
}

}  // namespace

const char* DescribeDialogTemplateError(DialogTemplateError error) {
    switch (error) {
        case DialogTemplateError::None: return "no error";
        case DialogTemplateError::Truncated: return "the dialog template is cut short";
        case DialogTemplateError::UnterminatedString: return "a string of the dialog template is not terminated";
        case DialogTemplateError::UnknownClass: return "a control of the dialog template names an unknown class";
    }
    return "unknown error";
}

DialogTemplateError ParseDialogTemplate(const void* bytes, DWORD size, DialogTemplate& out) {
    out = DialogTemplate{};
    if (bytes == nullptr) return DialogTemplateError::Truncated;
    ByteCursor c = base::MakeCursor(bytes, size);
    DialogTemplateError error = TakeTemplate(c, out);
    if (error != DialogTemplateError::None) out = DialogTemplate{};
    return error;
}

}  // namespace platform::kernel
