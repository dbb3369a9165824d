// title.h: a title as the viewer holds it once its title file is read: the caption, the start
// topic, the configuration macros, the secondary window definitions and the topics (what each
// shows, and its entry macros).
// Invariants (kept by the parser): names are unique among topics and among windows without
// regard to case; the start topic, when given, is one of the topics; every macro text parses.
// Elsewhere: the text format (title_parser.h; for people, README.md "Title folders"), reading it
// from disk (title_file.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace viewer {

// A macro of the title with the line it was written on, for messages.
struct TitleMacro {
    std::string text;
    int line = 0;
};

struct WindowDefinition {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string caption;
    int line = 0;
};

struct TopicColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const TopicColour&) const = default;
};

struct Topic {
    std::string name;
    std::vector<TitleMacro> entryMacros;  // run in order when the topic is shown
    int line = 0;
    // What the topic window shows: texts in the Windows code page, as the title file holds them.
    std::string heading;                  // empty: none
    std::vector<std::string> paragraphs;  // in order; an empty one is an empty line
    TopicColour background{255, 255, 255};
    TopicColour colour{0, 0, 0};  // of the text
};

// Where each name stands in a list, found without regard to ASCII case in constant time, so that
// reading a title of many topics takes time in proportion to its length.
class NameIndex {
public:
    // False, adding nothing, when the name is there already.
    bool Add(std::string_view name, std::size_t at);
    // The position, or -1 when the name is not there.
    long Find(std::string_view name) const;

private:
    std::unordered_map<std::string, std::size_t> m_positions;  // by the name upper-cased
};

struct Title {
    std::string caption;
    std::string startTopic;  // empty: none
    std::vector<TitleMacro> config;  // run in order when the title opens
    std::vector<WindowDefinition> windows;  // added through AddWindow only
    std::vector<Topic> topics;              // added through AddTopic only

    // False, adding nothing, when one of that name is there already (names ignore case).
    bool AddWindow(WindowDefinition window);
    bool AddTopic(Topic topic);
    // nullptr when there is none of that name (names ignore case).
    const Topic* FindTopic(std::string_view name) const;
    const WindowDefinition* FindWindow(std::string_view name) const;

private:
    NameIndex m_windowIndex;
    NameIndex m_topicIndex;
};

// Whether two names of a title (topics, windows, sections, settings) or two DOS paths are the same
// without regard to ASCII case: the title's names are ASCII, and DOS folds nothing else.
bool SameName(std::string_view a, std::string_view b);

}  // namespace viewer
