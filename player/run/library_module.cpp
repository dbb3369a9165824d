// library_module.cpp: the library as the program's built-in extension "KORIVAN": its module image
// (exports and resources) and its start-up routine, found by the viewer when a title names it.
#include "player/run/library_module.h"

#include "korivan/host/exports.h"
#include "korivan/host/library_start.h"
#include "viewer/host/builtin_extensions.h"

namespace player {

void RegisterLibrary() { viewer::RegisterBuiltinExtension({korivan::LibraryModuleImage(), &LibraryStart}); }

}  // namespace player
