// win_types.h: the base types, handles and word macros of the 16-bit Windows API, as this platform
// gives them. Handles are 16-bit values indexing tables the platform owns. Far pointers of the
// 16-bit API become native pointers, so LPARAM, LRESULT and LONG_PTR are wide enough to carry one;
// everything the API gives as a 16- or 32-bit value keeps that width.
// Elsewhere: each service's calls and constants (platform/api/kernel.h, user.h, gdi.h, mmsystem.h).
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using INT = std::int16_t;    // a 16-bit "int" wherever the API's width matters
using UINT = std::uint16_t;  // likewise unsigned: message numbers, flags, counts
using BOOL = int;            // TRUE/FALSE; width never matters to callers
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;

using WPARAM = std::uint16_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;

using HANDLE = std::uint16_t;
using HGLOBAL = HANDLE;
using HLOCAL = HANDLE;
using HINSTANCE = HANDLE;
using HMODULE = HANDLE;
using HTASK = HANDLE;
using HRSRC = HANDLE;
using HFILE = int;  // DOS file handles; HFILE_ERROR (-1) on failure
using ATOM = std::uint16_t;
using HWND = HANDLE;
using HMENU = HANDLE;
using HCURSOR = HANDLE;
using HICON = HANDLE;
using HDC = HANDLE;
using HGDIOBJ = HANDLE;
using HBITMAP = HANDLE;
using HBRUSH = HANDLE;
using HFONT = HANDLE;
using HPALETTE = HANDLE;
using HPEN = HANDLE;
using HRGN = HANDLE;
using COLORREF = DWORD;

// A procedure address as GetProcAddress answers it; callers convert it to the procedure's type.
using FARPROC = void (*)();

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
constexpr HFILE HFILE_ERROR = -1;

constexpr WORD LOWORD(DWORD v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(DWORD v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(WORD v) { return static_cast<BYTE>(v & 0xFF); }
constexpr DWORD MAKELONG(WORD low, WORD high) {
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return static_cast<LPARAM>(MAKELONG(low, high)); }
// A resource id given as a number where a name is expected, as the 16-bit API encodes it.
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }

struct POINT {
    INT x;
    INT y;
};

struct RECT {
    INT left;
    INT top;
    INT right;
    INT bottom;
};

struct SIZE {
    INT cx;
    INT cy;
};
