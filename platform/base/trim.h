// trim.h: a text without the blanks at either end, as line-based formats read their lines.
#pragma once

#include <string_view>

namespace platform::base {

// What std::isspace takes in the C locale: the blanks of every text format here unless it says
// otherwise (the player's scenario lines take only spaces, tabs and carriage returns).
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

constexpr std::string_view Trim(std::string_view text, std::string_view blanks = WHITE_SPACE) {
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace platform::base
