// title.cpp: lookups in a title by name.
#include "viewer/title/title.h"

#include "platform/base/upper_case.h"

namespace viewer {

bool SameName(std::string_view a, std::string_view b) { return platform::base::EqualsIgnoringAsciiCase(a, b); }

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
