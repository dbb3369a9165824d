// properties.h: the property list of a window: handles hung on it under a name or an atom.
// Names match without regard to case; an atom (MAKEINTATOM) matches by number. The list lives in
// the window record, so it goes with the record, after WM_NCDESTROY.
// Elsewhere: the flat calls SetProp/GetProp/RemoveProp (properties.cpp, at its end).
#pragma once

#include "platform/api/win_types.h"
#include "platform/user/window.h"

namespace platform::user {

// nullptr when the window has no such property (or the name is null).
Property* FindProperty(Window& window, LPCSTR name);

}  // namespace platform::user
