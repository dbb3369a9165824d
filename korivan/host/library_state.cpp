// library_state.cpp: the library's data: one copy for the loaded library, zeroed at start-up.
#include "korivan/host/library_state.h"

namespace {

LibraryState g_library{};
InstanceRecord g_instance{};

}  // namespace

LibraryState& Library() { return g_library; }
InstanceRecord& InstanceSlot() { return g_instance; }

void ClearLibraryState() {
    g_library = LibraryState{};
    g_instance = InstanceRecord{};
}

INT FindInstanceSlot(HINSTANCE viewerInstance) {
    if (viewerInstance == 0) return -1;
    return g_instance.viewerInstance == viewerInstance ? 0 : -1;
}

InstanceRecord* AttachedInstance(HINSTANCE viewerInstance) {
    return FindInstanceSlot(viewerInstance) == 0 ? &g_instance : nullptr;
}

HINSTANCE WindowInstance(HWND window) { return GetWindowWord(window, GWW_HINSTANCE); }
