// library_module.h: making the library known to the viewer as the extension titles load
// ("KORIVAN", also written "korivan.dll"), as a DLL lies on disk for Windows to load.
#pragma once

namespace player {

void RegisterLibrary();

}  // namespace player
