// routine_list.h: the text of --list-routines: every routine the library exports, one a line,
// taken from the library's own export table (korivan/host/exports.h), so it cannot drift from it:
// the long name, the short name, the prototype as RegisterRoutine takes it, what it does.
#pragma once

#include <string>

namespace player {

std::string RoutineListText();

}  // namespace player
