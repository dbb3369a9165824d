// library_module.cpp: the library's module image, loaded as a DLL would be.
#include "player/run/library_module.h"

namespace player {

void LoadLibraryModule() {}

}  // namespace player
