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

WORD ComposeMciMacro(LPSTR out, LPCSTR format, LPCSTR media, LPCSTR command) {
    out[0] = '\0';
    char scratch[WSPRINTF_LIMIT];
    int length = wsprintf(scratch, format, OrEmpty(media), OrEmpty(command));
    if (length < 0 || static_cast<UINT>(length) >= MCI_MACRO_SIZE) return 0;
    if (EscapeBackslashes(scratch, MCI_MACRO_SIZE) == 0) return 0;
    platform::base::CopyBounded(out, MCI_MACRO_SIZE, scratch);
    return 1;
}
