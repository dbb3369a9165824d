// user_props.h: window properties: a handle hung on a window under a name. Names are text,
// matched without regard to case, or an atom as MAKEINTATOM(n) (matched by number). Properties
// stay readable until the window's WM_NCDESTROY has returned; the system drops what is left.
// Elsewhere: the property lists themselves (platform/user/properties.h).
#pragma once

#include "platform/api/kernel_atoms.h"
#include "platform/api/win_types.h"

// Adds or replaces the property. FALSE for an unknown window or a null name.
BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data);
// 0 when the window has no such property.
HANDLE GetProp(HWND hwnd, LPCSTR name);
// Removes the property and answers its handle; 0 when there was none.
HANDLE RemoveProp(HWND hwnd, LPCSTR name);
