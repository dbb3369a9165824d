// binding_text.h: the texts a title's binding macros give (commands, sounds, captions), as the
// record takes them: a null text counts as empty, and a command or sound must fit its field whole.
#pragma once

#include "korivan/panels/panel_record.h"
#include "platform/api/win_types.h"
#include "platform/base/bounded_copy.h"

inline LPCSTR BindingText(LPCSTR text) { return text != nullptr ? text : ""; }

// True when the text fits a TEXT_SIZE field with its zero (127 characters at most).
inline bool FitsTextField(LPCSTR text) { return platform::base::BoundedLength(text, TEXT_SIZE) < TEXT_SIZE; }
