// builtin_macros.h: the macros every title has, whatever it registers:
//   Exit()                                   closes the viewer instance (through its main window)
//   RegisterRoutine(library, name, prototype) makes a library's export callable by name
//   JumpId(topic) or JumpId(title, topic)    shows a topic: runs its entry macros
//   MCICommand(window, titlePath, media, command)  a string MCI command for a media file
//   AddAccelerator(key, shift, macro), or AA   binds a key (a virtual-key code, 1..255) with a
//                                            shift state (Shift 1, Ctrl 2, Alt 4, added) to a
//                                            macro run in the main window
// Each answers 1 when done (MCICommand: the MCI error code, 0 when done); a refusal stops the
// macro with a message.
#pragma once

#include "viewer/macro/macro_runner.h"

namespace viewer {

class ViewerInstance;

void AddBuiltinMacros(ViewerInstance& instance, MacroRunner& runner);

}  // namespace viewer
