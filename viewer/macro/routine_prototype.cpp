// routine_prototype.cpp: reading prototype texts.
#include "viewer/macro/routine_prototype.h"

namespace viewer {

namespace {

bool TakeType(char c, bool isResult, ArgType& out) {
    switch (c) {
        case 'u': out = ArgType::Word; return true;
        case 'i': out = ArgType::Short; return true;
        case 'U': out = ArgType::Dword; return true;
        case 'I': out = ArgType::Long; return true;
        case 'S':
        case 's':
            if (isResult) return false;  // a routine's text result would have no owner
            out = ArgType::String;
            return true;
        case 'v':
            if (!isResult) return false;
            out = ArgType::Void;
            return true;
        default: return false;
    }
}

}  // namespace

bool ParsePrototype(std::string_view text, RoutinePrototype& out, std::string& error) {
    RoutinePrototype parsed;
    std::string_view args = text;
    if (std::size_t eq = text.find('='); eq != std::string_view::npos) {
        if (eq != 1 || !TakeType(text[0], true, parsed.result)) {
            error = "bad result type in prototype \"" + std::string(text) + "\"";
            return false;
        }
        args = text.substr(eq + 1);
    }
    if (args.size() > MAX_ROUTINE_ARGS) {
        error = "prototype \"" + std::string(text) + "\" has more than " + std::to_string(MAX_ROUTINE_ARGS) + " arguments";
        return false;
    }
    for (char c : args) {
        ArgType type;
        if (!TakeType(c, false, type)) {
            error = std::string("bad argument type '") + c + "' in prototype \"" + std::string(text) + "\"";
            return false;
        }
        parsed.args.push_back(type);
    }
    out = std::move(parsed);
    return true;
}

namespace {

// 2: a 16-bit number, 4: a 32-bit one, 0: a string.
int Width(ArgType type) {
    switch (type) {
        case ArgType::Word:
        case ArgType::Short: return 2;
        case ArgType::Dword:
        case ArgType::Long: return 4;
        default: return 0;
    }
}

}  // namespace

bool CallsAlike(const RoutinePrototype& given, const RoutinePrototype& declared) {
    if (given.args.size() != declared.args.size()) return false;
    for (std::size_t i = 0; i < given.args.size(); ++i) {
        if (Width(given.args[i]) != Width(declared.args[i])) return false;
    }
    return true;
}

}  // namespace viewer
