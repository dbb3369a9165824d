// title.cpp: lookups in a title by name.
#include "viewer/title/title.h"

#include <cctype>

namespace viewer {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

const Topic* Title::FindTopic(std::string_view name) const {
    for (const Topic& topic : topics) {
        if (SameName(topic.name, name)) return &topic;
    }
    return nullptr;
}

const WindowDefinition* Title::FindWindow(std::string_view name) const {
    for (const WindowDefinition& window : windows) {
        if (SameName(window.name, name)) return &window;
    }
    return nullptr;
}

}  // namespace viewer
