// low_memory_warning.cpp: the once-only box; lowMemoryWarned is set before trying, so a box whose
// texts are missing is not tried again either.
#include "korivan/host/low_memory_warning.h"

#include "korivan/host/library_state.h"
#include "korivan/host/library_strings.h"
#include "platform/api/user_msgbox.h"
#include "platform/api/user_windows.h"

namespace {

constexpr int CAPTION_ROOM = 32;
constexpr int WARNING_ROOM = 350;

}  // namespace

void WarnLowMemory() {
    LibraryState& library = Library();
    if (library.lowMemoryWarned != 0) return;
    library.lowMemoryWarned = 1;
    char caption[CAPTION_ROOM];
    char text[WARNING_ROOM];
    if (LoadLibraryString(STR_CAPTION, caption, sizeof caption) == 0) return;
    if (LoadLibraryString(STR_LOW_MEMORY, text, sizeof text) == 0) return;
    MessageBox(GetDesktopWindow(), text, caption, MB_SYSTEMMODAL | MB_ICONHAND);
}
