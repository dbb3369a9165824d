// native_call.h: calling a routine of a loaded module by its prototype, through libffi, as the
// host calls the exports of an extension library. Arguments are converted to the prototype's
// widths here, and refused when they do not fit or are of the wrong kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/win_types.h"
#include "viewer/macro/macro_value.h"
#include "viewer/macro/routine_prototype.h"

namespace viewer {

// Calls `proc` with `args` converted as `prototype` says; the result is widened by its type
// (16-bit signed results are sign-extended, unsigned ones zero-extended; a void routine gives 0).
bool CallNative(FARPROC proc, const RoutinePrototype& prototype, const std::vector<MacroValue>& args,
                std::int64_t& result, std::string& error);

}  // namespace viewer
