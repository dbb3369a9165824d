// strings.cpp: the string calls (lstrcpy, lstrcat, lstrlen, lstrcmp, lstrcmpi, AnsiUpper). Case
// follows the ANSI rule (platform/base/upper_case.h). Comparisons order by byte value (the library
// only asks for equality), after upper-casing for lstrcmpi. A null string is refused and logged,
// never read; lstrlen of null is 0, as documented.
// Elsewhere: wsprintf (wsprintf.cpp).
#include "platform/api/kernel_strings.h"

#include <cstdint>
#include <cstring>

#include "platform/base/upper_case.h"
#include "platform/core/system.h"

namespace {

using platform::Sys;
using platform::base::ToUpperAnsi;

// Byte order on unsigned bytes, optionally after upper-casing both sides.
int Compare(LPCSTR a, LPCSTR b, bool ignoreCase) {
    for (std::size_t i = 0;; ++i) {
        char ca = ignoreCase ? ToUpperAnsi(a[i]) : a[i];
        char cb = ignoreCase ? ToUpperAnsi(b[i]) : b[i];
        int diff = static_cast<unsigned char>(ca) - static_cast<unsigned char>(cb);
        if (diff != 0 || ca == '\0') return diff;
    }
}

int CompareChecked(const char* call, LPCSTR a, LPCSTR b, bool ignoreCase) {
    if (a == nullptr || b == nullptr) {
        Sys().Log().Error(std::string(call) + ": null string, compared as empty");
        return Compare(a != nullptr ? a : "", b != nullptr ? b : "", ignoreCase);
    }
    return Compare(a, b, ignoreCase);
}

}  // namespace

LPSTR lstrcpy(LPSTR dst, LPCSTR src) {
    if (dst == nullptr || src == nullptr) {
        Sys().Log().Error("lstrcpy: null string");
        return nullptr;
    }
    std::memmove(dst, src, std::strlen(src) + 1);
    return dst;
}

LPSTR lstrcat(LPSTR dst, LPCSTR src) {
    if (dst == nullptr || src == nullptr) {
        Sys().Log().Error("lstrcat: null string");
        return nullptr;
    }
    std::memmove(dst + std::strlen(dst), src, std::strlen(src) + 1);
    return dst;
}

int lstrlen(LPCSTR text) { return text == nullptr ? 0 : static_cast<int>(std::strlen(text)); }

int lstrcmp(LPCSTR a, LPCSTR b) { return CompareChecked("lstrcmp", a, b, false); }

int lstrcmpi(LPCSTR a, LPCSTR b) { return CompareChecked("lstrcmpi", a, b, true); }

LPSTR AnsiUpper(LPSTR text) {
    if (IS_INTRESOURCE(text)) {
        auto c = static_cast<char>(reinterpret_cast<std::uintptr_t>(text) & 0xFF);
        auto upper = static_cast<unsigned char>(ToUpperAnsi(c));
        return reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(upper));
    }
    for (char* p = text; *p != '\0'; ++p) *p = ToUpperAnsi(*p);
    return text;
}
