// page_splice.cpp: finding the marker lines and joining the three parts.
#include "tools/panel_reference/page_splice.h"

namespace panel_reference {

namespace {

// Where the line holding exactly `line` starts, from `from` on; npos when there is none.
std::size_t FindLine(std::string_view page, std::string_view line, std::size_t from) {
    for (std::size_t at = page.find(line, from); at != std::string_view::npos; at = page.find(line, at + 1)) {
        bool starts = at == 0 || page[at - 1] == '\n';
        std::size_t end = at + line.size();
        bool ends = end == page.size() || page[end] == '\n';
        if (starts && ends) return at;
    }
    return std::string_view::npos;
}

}  // namespace

std::optional<std::string> SpliceGenerated(std::string_view page, std::string_view generated) {
    std::size_t begin = FindLine(page, BEGIN_MARKER, 0);
    if (begin == std::string_view::npos) return std::nullopt;
    std::size_t afterBegin = begin + BEGIN_MARKER.size();
    std::size_t end = FindLine(page, END_MARKER, afterBegin);
    if (end == std::string_view::npos) return std::nullopt;
    std::string spliced(page.substr(0, afterBegin));
    spliced += "\n\n";
    spliced += generated;
    spliced += "\n";
    spliced += page.substr(end);
    return spliced;
}

}  // namespace panel_reference
