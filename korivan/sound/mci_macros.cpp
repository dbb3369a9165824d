// mci_macros.cpp: composing and escaping MCICommand calls within their 128-byte buffers.
#include "korivan/sound/mci_macros.h"

#include "platform/api/kernel_strings.h"
#include "platform/base/bounded_copy.h"

namespace {

// wsprintf writes at most 1024 bytes with its zero: a scratch buffer of that size can take any
// formatting, so the length can be checked before anything reaches a 128-byte buffer.
constexpr UINT WSPRINTF_LIMIT = 1024;

LPCSTR OrEmpty(LPCSTR text) { return text != nullptr ? text : ""; }

}  // namespace

WORD EscapeBackslashes(LPSTR text, UINT capacity) {
    if (text == nullptr) return 1;
    char escaped[WSPRINTF_LIMIT];
    UINT room = capacity < WSPRINTF_LIMIT ? capacity : WSPRINTF_LIMIT;
    UINT length = 0;
    for (LPCSTR at = text; *at != '\0'; ++at) {
        UINT needed = *at == '\\' ? 2 : 1;
        // The zero must still fit after this character.
        if (length + needed + 1 > room) return 0;
        escaped[length++] = *at;
        if (*at == '\\') escaped[length++] = '\\';
    }
    escaped[length] = '\0';
    platform::base::CopyBounded(text, capacity, escaped);
    return 1;
}

namespace {

bool IsQuote(char c) { return c == '\'' || c == '`'; }

// One argument of the macro as it must stand inside a `...' string: backslashes doubled, and a
// backslash before each quote, which would otherwise end the string or open one inside it (a
// file name could then run macros of its own). False when it would not fit `capacity`.
bool EscapeArgument(LPSTR text, UINT capacity) {
    if (EscapeBackslashes(text, capacity) == 0) return false;
    char escaped[WSPRINTF_LIMIT];
    UINT room = capacity < WSPRINTF_LIMIT ? capacity : WSPRINTF_LIMIT;
    UINT length = 0;
    for (LPCSTR at = text; *at != '\0'; ++at) {
        if (length + (IsQuote(*at) ? 2 : 1) + 1 > room) return false;
        if (IsQuote(*at)) escaped[length++] = '\\';
        escaped[length++] = *at;
    }
    escaped[length] = '\0';
    platform::base::CopyBounded(text, capacity, escaped);
    return true;
}

// The argument escaped into `out` (MCI_MACRO_SIZE bytes); false when it cannot fit a macro.
bool EscapedCopy(LPSTR out, LPCSTR text) {
    if (!platform::base::CopyBounded(out, MCI_MACRO_SIZE, OrEmpty(text))) return false;
    return EscapeArgument(out, MCI_MACRO_SIZE);
}

}  // namespace

// The formats hold no backslash or quote of their own, so escaping the arguments before
// formatting gives what doubling the whole macro's backslashes gave for names without quotes.
WORD ComposeMciMacro(LPSTR out, LPCSTR format, LPCSTR media, LPCSTR command) {
    out[0] = '\0';
    char escapedMedia[MCI_MACRO_SIZE];
    char escapedCommand[MCI_MACRO_SIZE];
    if (!EscapedCopy(escapedMedia, media) || !EscapedCopy(escapedCommand, command)) return 0;
    char scratch[WSPRINTF_LIMIT];
    int length = wsprintf(scratch, format, escapedMedia, escapedCommand);
    if (length < 0 || static_cast<UINT>(length) >= MCI_MACRO_SIZE) return 0;
    platform::base::CopyBounded(out, MCI_MACRO_SIZE, scratch);
    return 1;
}
