// kernel_resources.h: finding, loading and reading a module's resources, as KERNEL offers them.
// Names and types are MAKEINTRESOURCE(n), "#n" or a text matched without regard to case.
// A loaded resource is a private copy of the module's bytes with its own handle (its own range,
// not global memory: GlobalLock does not know it; use LockResource / UnlockResource). Loading a
// resource again answers the same handle and counts the load; FreeResource drops one count.
// Bad handles and missing resources answer 0 and are logged as errors.
// Elsewhere: the byte layouts (platform/kernel/*_format.h), cursors (user_cursors.h).
#pragma once

#include "platform/api/win_types.h"
#include "platform/kernel/module_image.h"

// The predefined resource types; a custom type is named by text ("DATA").
inline const LPCSTR RT_CURSOR = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_CURSOR);
inline const LPCSTR RT_BITMAP = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_BITMAP);
inline const LPCSTR RT_ICON = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_ICON);
inline const LPCSTR RT_MENU = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_MENU);
inline const LPCSTR RT_DIALOG = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_DIALOG);
inline const LPCSTR RT_STRING = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_STRING);
inline const LPCSTR RT_FONTDIR = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_FONTDIR);
inline const LPCSTR RT_FONT = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_FONT);
inline const LPCSTR RT_ACCELERATOR = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_ACCELERATOR);
inline const LPCSTR RT_RCDATA = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_RCDATA);
inline const LPCSTR RT_GROUP_CURSOR = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_GROUP_CURSOR);
inline const LPCSTR RT_GROUP_ICON = MAKEINTRESOURCE(platform::kernel::RESOURCE_TYPE_GROUP_ICON);

// The resource's handle, the same each time for the same resource; 0 when there is none.
HRSRC FindResource(HINSTANCE module, LPCSTR name, LPCSTR type);
// A handle to a loaded copy of the resource; 0 when the handles do not belong together.
HGLOBAL LoadResource(HINSTANCE module, HRSRC resource);
// The loaded copy's first byte (writable; the module's own bytes never change); nullptr when the
// handle is unknown. Counts a lock.
void* LockResource(HGLOBAL loaded);
// Drops a lock: nonzero while locks remain, 0 once none remain (and for an unknown handle).
BOOL UnlockResource(HGLOBAL loaded);
// Drops one load; the copy goes with the last. 0 when done, nonzero when the handle is unknown.
BOOL FreeResource(HGLOBAL loaded);
// The resource's size in bytes; 0 for an unknown handle.
DWORD SizeofResource(HINSTANCE module, HRSRC resource);

// Copies string id into buffer, cut to size - 1 characters and always terminated; answers the
// number of characters copied, 0 when the string is missing or empty or the buffer has no room.
int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size);
