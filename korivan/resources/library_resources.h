// library_resources.h: the library's own resources, as korivan-rc compiles them from
// korivan/resources/korivan.rc, and the name of the module image they belong to.
// The loader puts `libraryResources` into the module image named LIBRARY_MODULE_NAME, where the
// library finds them again through FindResource and LoadString on its own module handle.
// Numbering: panel n (1..33) has dialog template 1000 + n and descriptor RCDATA 400 + n; the video
// control bar has template 1100 and descriptor RCDATA 500; pictures and the palette are of type
// "DATA"; cursors 400..402 and 420; strings 1..12 (not every number is used).
#pragma once

#include "platform/kernel/module_image.h"

namespace korivan {

inline constexpr char LIBRARY_MODULE_NAME[] = "KORIVAN";

// Static data: valid for the whole run, so a module image may point into it.
extern const platform::kernel::ResourceSet libraryResources;

}  // namespace korivan
