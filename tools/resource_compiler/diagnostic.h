// diagnostic.h: a refusal of the resource compiler, tied to the script line it concerns.
// Every stage stops at its first diagnostic; main prints it as "file:line: message" on stderr.
#pragma once

#include <string>

namespace rc {

struct Diagnostic {
    int line = 0;  // 1-based; 0 when no line applies
    std::string message;
};

}  // namespace rc
