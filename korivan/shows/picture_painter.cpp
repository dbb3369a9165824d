// picture_painter.cpp: the full-screen picture painter is not part of the library yet. Until it
// is, no picture is drawn (the answer says so) and its paint draws nothing; the file-error box is
// here already, since every failing full-screen item shows it.
#include "korivan/shows/picture_painter.h"

#include "korivan/host/library_strings.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/user_msgbox.h"
#include "platform/base/bounded_copy.h"

namespace {

constexpr int CAPTION_ROOM = 32;
constexpr int FORMAT_ROOM = 64;
constexpr int NAME_ROOM = 128;

}  // namespace

WORD DrawPictureFile(HWND, HDC, LPSTR) { return 0; }

void PaintFullScreenPicture(HWND, HDC) {}

void ShowFileError(HWND window, LPCSTR fileName, UINT stringId) {
    char caption[CAPTION_ROOM];
    char format[FORMAT_ROOM];
    if (LoadLibraryString(STR_CAPTION, caption, sizeof caption) == 0) return;
    if (LoadLibraryString(stringId, format, sizeof format) == 0) return;
    char name[NAME_ROOM];
    platform::base::CopyBounded(name, sizeof name, fileName != nullptr ? fileName : "");
    char text[FORMAT_ROOM + NAME_ROOM];
    wsprintf(text, format, name);
    MessageBox(window, text, caption, MB_SYSTEMMODAL | MB_ICONSTOP);
}
