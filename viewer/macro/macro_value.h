// macro_value.h: a macro argument once evaluated: a number (at most 32 bits wide) or a text.
#pragma once

#include <cstdint>
#include <string>

namespace viewer {

struct MacroValue {
    enum class Kind { Number, String };
    Kind kind = Kind::Number;
    std::int64_t number = 0;
    std::string text;

    static MacroValue Number(std::int64_t n) { return MacroValue{Kind::Number, n, {}}; }
    static MacroValue String(std::string s) { return MacroValue{Kind::String, 0, std::move(s)}; }
};

}  // namespace viewer
