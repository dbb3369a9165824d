// event_fields.h: reading the fields of one event-log line, as a title's author would read the
// log: the text of a string field with its JSON escapes undone, and an integer field.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace korivantest {

// The string value of "key" in a JSON Lines event; nullopt when absent or not a string.
inline std::optional<std::string> EventString(std::string_view line, std::string_view key) {
    std::string marker = "\"" + std::string(key) + "\":\"";
    std::size_t at = line.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    std::string value;
    for (std::size_t i = at + marker.size(); i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') return value;
        if (c != '\\' || i + 1 >= line.size()) {
            value += c;
            continue;
        }
        char escaped = line[++i];
        switch (escaped) {
            case 'n': value += '\n'; break;
            case 'r': value += '\r'; break;
            case 't': value += '\t'; break;
            case 'u':
                if (i + 4 < line.size()) {
                    value += static_cast<char>(std::strtol(std::string(line.substr(i + 1, 4)).c_str(), nullptr, 16));
                    i += 4;
                }
                break;
            default: value += escaped; break;
        }
    }
    return std::nullopt;
}

// The integer value of "key"; nullopt when absent or null.
inline std::optional<long long> EventInt(std::string_view line, std::string_view key) {
    std::string marker = "\"" + std::string(key) + "\":";
    std::size_t at = line.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    std::string rest(line.substr(at + marker.size()));
    if (rest.empty() || (rest[0] != '-' && (rest[0] < '0' || rest[0] > '9'))) return std::nullopt;
    return std::strtoll(rest.c_str(), nullptr, 10);
}

}  // namespace korivantest
