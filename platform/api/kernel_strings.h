// kernel_strings.h: the string calls of the 16-bit API, on zero-terminated ANSI (Windows-1252) text.
// Like their Windows originals, lstrcpy, lstrcat and wsprintf trust the caller's buffer size;
// wsprintf writes at most 1024 bytes, its terminating zero included.
// Elsewhere: upper-casing rules (platform/base/upper_case.h), formatting (platform/kernel/wsprintf.cpp).
#pragma once

#include "platform/api/win_types.h"

// Copies src (with its zero) into dst; answers dst, nullptr when either is null.
LPSTR lstrcpy(LPSTR dst, LPCSTR src);
// Appends src to dst; answers dst, nullptr when either is null.
LPSTR lstrcat(LPSTR dst, LPCSTR src);
// The length in bytes; 0 for a null string.
int lstrlen(LPCSTR text);
// <0, 0 or >0 as a is before, equal to or after b, byte by byte.
int lstrcmp(LPCSTR a, LPCSTR b);
// As lstrcmp, with both sides upper-cased as AnsiUpper does.
int lstrcmpi(LPCSTR a, LPCSTR b);
// Upper-cases the string in place and answers it. A "pointer" whose high word is zero is a
// character in its low byte: the answer is then the upper-cased character, likewise encoded.
LPSTR AnsiUpper(LPSTR text);
// Formats into out; answers the number of bytes written before the terminating zero.
int wsprintf(LPSTR out, LPCSTR format, ...);
