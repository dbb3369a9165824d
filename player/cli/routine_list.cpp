// routine_list.cpp: columns as wide as their widest entry.
#include "player/cli/routine_list.h"

#include <algorithm>
#include <cstring>

#include "korivan/host/exports.h"

namespace player {

namespace {

std::string Padded(const char* text, std::size_t width) {
    std::string out(text);
    out.resize(std::max(width, out.size()) + 2, ' ');
    return out;
}

}  // namespace

std::string RoutineListText() {
    std::size_t count = 0;
    const korivan::LibraryRoutine* routines = korivan::LibraryRoutines(count);
    std::size_t nameWidth = 0;
    std::size_t aliasWidth = 0;
    std::size_t prototypeWidth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        nameWidth = std::max(nameWidth, std::strlen(routines[i].name));
        aliasWidth = std::max(aliasWidth, std::strlen(routines[i].alias));
        prototypeWidth = std::max(prototypeWidth, std::strlen(routines[i].prototype));
    }
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const korivan::LibraryRoutine& routine = routines[i];
        text += Padded(routine.name, nameWidth) + Padded(routine.alias, aliasWidth) +
                Padded(routine.prototype, prototypeWidth) + routine.summary;
        // The alias that groups the words otherwise says so (SV takes X and Y as one value).
        if (std::strcmp(routine.AliasPrototype(), routine.prototype) != 0)
            text += std::string(" (") + routine.alias + ": " + routine.AliasPrototype() + ")";
        text += "\n";
    }
    return text;
}

}  // namespace player
