// event_fields.cpp: a small scanner over the object's top level: a field is a string, a colon and
// a value, the value running to the next comma or closing brace outside any string, array or
// object. Nothing is unescaped or reformatted: kept fields are copied byte for byte.
#include "player/check/event_fields.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace player {

namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
    return at;
}

// Past the string that opens at `at` (a quote); NOT_FOUND when it never closes.
std::size_t PastString(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i + 1;
    }
    return NOT_FOUND;
}

// Where the value starting at `at` ends: the comma or brace after it, outside any nesting.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i < text.size();) {
        char c = text[i];
        if (c == '"') {
            i = PastString(text, i);
            if (i == NOT_FOUND) return NOT_FOUND;
            continue;
        }
        if (c == '[' || c == '{') ++depth;
        else if (c == ']' || c == '}') {
            if (depth == 0) return c == '}' ? i : NOT_FOUND;
            --depth;
        } else if (c == ',' && depth == 0) return i;
        ++i;
    }
    return NOT_FOUND;
}

struct Field {
    std::string_view name;  // between its quotes, as written
    std::string_view text;  // the whole field: name, colon, value
};

std::optional<std::vector<Field>> FieldsOf(std::string_view line) {
    std::vector<Field> fields;
    std::size_t at = SkipSpace(line, 0);
    if (at >= line.size() || line[at] != '{') return std::nullopt;
    at = SkipSpace(line, at + 1);
    if (at < line.size() && line[at] == '}')
        return SkipSpace(line, at + 1) == line.size() ? std::optional(fields) : std::nullopt;
    while (at < line.size() && line[at] == '"') {
        std::size_t nameEnd = PastString(line, at);
        if (nameEnd == NOT_FOUND) return std::nullopt;
        std::size_t colon = SkipSpace(line, nameEnd);
        if (colon >= line.size() || line[colon] != ':') return std::nullopt;
        std::size_t end = ValueEnd(line, colon + 1);
        if (end == NOT_FOUND) return std::nullopt;
        fields.push_back({line.substr(at + 1, nameEnd - at - 2), line.substr(at, end - at)});
        if (line[end] == '}') return SkipSpace(line, end + 1) == line.size() ? std::optional(fields) : std::nullopt;
        at = SkipSpace(line, end + 1);
    }
    return std::nullopt;
}

}  // namespace

std::string WithoutFields(std::string_view line, const std::vector<std::string>& names) {
    if (names.empty()) return std::string(line);
    std::optional<std::vector<Field>> fields = FieldsOf(line);
    if (!fields) return std::string(line);
    std::string kept = "{";
    for (const Field& field : *fields) {
        if (std::find(names.begin(), names.end(), field.name) != names.end()) continue;
        if (kept.size() > 1) kept += ',';
        kept += field.text;
    }
    return kept + "}";
}

}  // namespace player
