// library_module.h: putting the library into the booted machine as the module the viewer loads
// for a title ("KORIVAN"), with its exports and resources, as Windows loads a DLL from disk.
#pragma once

namespace player {

void LoadLibraryModule();

}  // namespace player
