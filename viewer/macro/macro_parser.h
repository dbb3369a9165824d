// macro_parser.h: the viewer's macro language, from text to calls.
// A macro text is one or more calls `Name(arg, ...)` joined by ':' or ';'. An argument is a
// number (decimal or 0x hex, optionally signed), a string ("double quoted" or `backquote-quote',
// the latter nesting, both with backslash escapes: a backslash takes the next character as it
// stands), a name (the substitutions hwndContext and qchPath) or a call whose result is the value.
// Invariants: a text is parsed whole or refused whole, with a message saying where and why.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

// The longest macro text the viewer takes; longer texts are refused unrun.
constexpr std::size_t MAX_MACRO_TEXT = 4096;
// How deeply calls may nest inside arguments.
constexpr int MAX_MACRO_NESTING = 16;

struct MacroExpr {
    enum class Kind { Number, String, Name, Call };
    Kind kind = Kind::Number;
    std::int64_t number = 0;       // Number
    std::string text;              // String contents, Name, or the Call's routine name
    std::vector<MacroExpr> args;   // Call arguments
};

struct MacroParse {
    bool ok = false;
    std::vector<MacroExpr> calls;  // each of Kind::Call, in order
    std::string error;             // when !ok: "column N: what is wrong"
};

MacroParse ParseMacro(std::string_view text);

}  // namespace viewer
