// kernel_memory.h: KERNEL's global memory calls and flags, and the huge copy.
// A block is reached only through its 16-bit handle; GlobalLock gives its address for as long as
// the caller holds a lock. Bad, stale and double-freed handles are refused and logged.
// Elsewhere: the block table and its rules (platform/kernel/global_memory.h).
#pragma once

#include "platform/api/win_types.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// A handle to a new block of `bytes` bytes; 0 when it cannot be had.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// The block's address, counting one lock on a moveable block; nullptr when it cannot be locked.
LPVOID GlobalLock(HGLOBAL block);
// Gives back one lock; answers nonzero while the block is still locked afterwards.
BOOL GlobalUnlock(HGLOBAL block);
// 0 when the block was freed; the handle itself when it was not.
HGLOBAL GlobalFree(HGLOBAL block);
// The block's size in bytes; 0 for an unknown handle.
DWORD GlobalSize(HGLOBAL block);
// Copies `count` bytes, which may be more than 64 KB; overlapping ranges are copied intact.
void hmemcpy(void* destination, const void* source, LONG count);
