// routine_prototype.h: how a registered routine is called, written as a title writes it.
// "u=USii": the result type, '=', then one letter an argument. u: 16-bit unsigned, i: 16-bit
// signed, U: 32-bit unsigned, I: 32-bit signed, S or s: a string (a far pointer to its text);
// v as the result: nothing. Without '=' the routine answers nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace viewer {

enum class ArgType : char {
    Word = 'u',
    Short = 'i',
    Dword = 'U',
    Long = 'I',
    String = 'S',
    Void = 'v',
};

// The most arguments a routine takes, as far as the viewer is concerned.
constexpr std::size_t MAX_ROUTINE_ARGS = 16;

struct RoutinePrototype {
    ArgType result = ArgType::Void;
    std::vector<ArgType> args;
};

// Parses a prototype; false with a message for an unknown letter or a malformed text.
bool ParsePrototype(std::string_view text, RoutinePrototype& out, std::string& error);

// Whether a routine declared as `declared` may be called as `given`: the same arguments, each of
// the same kind and width (a 16-bit number signed or not, a 32-bit one, a string). The sign of a
// number and the result's type do not change how the call is made, so they may differ.
bool CallsAlike(const RoutinePrototype& given, const RoutinePrototype& declared);

}  // namespace viewer
