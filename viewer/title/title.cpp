// title.cpp: lookups in a title by name, through an index of the names.
#include "viewer/title/title.h"

#include "platform/base/upper_case.h"

namespace viewer {

bool SameName(std::string_view a, std::string_view b) { return platform::base::EqualsIgnoringAsciiCase(a, b); }

// emplace leaves an existing entry as it is and reports false, so the first position recorded for
// a name stays. "Main" and "MAIN" meet under one key.
bool NameIndex::Add(std::string_view name, std::size_t at) {
    return m_positions.emplace(platform::base::ToUpperAscii(name), at).second;
}

long NameIndex::Find(std::string_view name) const {
    auto found = m_positions.find(platform::base::ToUpperAscii(name));
    return found == m_positions.end() ? -1 : static_cast<long>(found->second);
}

bool Title::AddWindow(WindowDefinition window) {
    // The size before the push is the position the new window will take. The index goes first, so
    // a duplicate returns before the list changes and the two stay in step.
    if (!m_windowIndex.Add(window.name, windows.size())) return false;
    windows.push_back(std::move(window));
    return true;
}

bool Title::AddTopic(Topic topic) {
    if (!m_topicIndex.Add(topic.name, topics.size())) return false;
    topics.push_back(std::move(topic));
    return true;
}

const Topic* Title::FindTopic(std::string_view name) const {
    long at = m_topicIndex.Find(name);
    // The pointer leads into the vector, so a later AddTopic may reallocate and leave it dangling.
    return at < 0 ? nullptr : &topics[static_cast<std::size_t>(at)];
}

const WindowDefinition* Title::FindWindow(std::string_view name) const {
    long at = m_windowIndex.Find(name);
    return at < 0 ? nullptr : &windows[static_cast<std::size_t>(at)];
}

}  // namespace viewer
