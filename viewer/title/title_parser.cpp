// title_parser.cpp: a line reader over the title text. Each line is blank, a comment, a section
// header or, inside a section, what that section holds: "key = value" settings ([title],
// [window NAME]), one macro a line ([config]), or in [topic NAME] either: a line that starts with
// one of the topic's keys and '=' is a setting, any other is a macro.
#include "viewer/title/title_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "platform/base/trim.h"
#include "viewer/macro/macro_parser.h"

namespace viewer {

namespace {

using platform::base::Trim;

// The cast matters: isalnum is undefined for negative values, which bytes above 127 would be where
// char is signed.
bool IsName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// A coordinate or size as USER takes it: a signed 16-bit decimal.
std::optional<int> ParseCoordinate(std::string_view s) {
    s = Trim(s);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end test refuses trailing text such as "12x". An empty text or a leading '+' fails in
    // from_chars, and a number too large for int fails through ec before the 16-bit range is
    // looked at.
    if (ec != std::errc() || end != s.data() + s.size() || value < -32768 || value > 32767) return std::nullopt;
    return value;
}

// A colour channel: a decimal 0..255.
std::optional<std::uint8_t> ParseChannel(std::string_view s) {
    s = Trim(s);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0 || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// "r, g, b": three channels.
bool ParseColour(std::string_view s, TopicColour& out) {
    // In "255, 128, 0" the first two rounds stop at a comma and the last takes all that remains,
    // so a fourth number fails: "3,4" is no channel. Channels are stored as they are read, so a
    // failure at the second leaves red already changed; the callers here then refuse the whole
    // title.
    std::uint8_t* channels[] = {&out.red, &out.green, &out.blue};
    for (std::size_t i = 0; i < std::size(channels); ++i) {
        std::size_t comma = i + 1 < std::size(channels) ? s.find(',') : s.size();
        if (comma == std::string_view::npos) return false;
        auto channel = ParseChannel(s.substr(0, comma));
        if (!channel) return false;
        *channels[i] = *channel;
        // In the last round comma + 1 is one past the size, and remove_prefix must not be given
        // more than there is.
        s.remove_prefix(std::min(s.size(), comma + 1));
    }
    return true;
}

// "a, b": two coordinates.
bool ParsePair(std::string_view s, int& first, int& second) {
    // Split at the first comma, so "1,2,3" fails when "2,3" does not parse as one number. Neither
    // output is touched unless both halves are good.
    std::size_t comma = s.find(',');
    if (comma == std::string_view::npos) return false;
    auto a = ParseCoordinate(s.substr(0, comma));
    auto b = ParseCoordinate(s.substr(comma + 1));
    if (!a || !b) return false;
    first = *a;
    second = *b;
    return true;
}

// Reads one text, line by line, into its own m_title, with m_section deciding how a line is
// understood. One object serves one parse: the seen flags and the title are not reset for another.
// It holds a view of the file name and a reference to the error, so both must outlive it.
class TitleReader {
public:
    TitleReader(std::string_view file, TextFileError& error) : m_file(file), m_error(error) {}

    bool Read(std::string_view text, Title& out) {
        // ReadWhole applies the same limit before loading a file; this one also covers text handed
        // straight to ParseTitle.
        if (text.size() > MAX_TITLE_FILE) return Fail(0, "the title file is larger than " +
                                                             std::to_string(MAX_TITLE_FILE) + " bytes");
        int line = 0;
        while (!text.empty()) {
            std::size_t end = text.find('\n');
            std::string_view raw = text.substr(0, end);
            // The rest is empty after the last line, so "a\nb" and "a\nb\n" both count two lines.
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            ++line;
            if (!ReadLine(Trim(raw), line)) return false;
        }
        // No header follows the last section, so its check is made here. The start topic waits
        // until now because [title] may name a topic defined further down.
        if (!FinishSection() || !CheckStart()) return false;
        // The one place where out is written; an error earlier leaves it untouched.
        out = std::move(m_title);
        return true;
    }

private:
    enum class Section { None, Title, Config, Window, Topic };

    // Returns false so that callers can report and stop in one statement. Since each caller passes
    // that false on, reading ends there and the first error is the one kept.
    bool Fail(int line, std::string message) {
        m_error = TextFileError{std::string(m_file), line, std::move(message)};
        return false;
    }

    bool ReadLine(std::string_view text, int line) {
        // Blank lines, '#' and '[' are handled before the section is looked at, so within a
        // section no setting or macro line can begin with '#' or '['.
        if (text.empty() || text.front() == '#') return true;
        if (text.front() == '[') return ReadHeader(text, line);
        switch (m_section) {
            case Section::None: return Fail(line, "text outside a section; start with [title]");
            case Section::Title: return ReadTitleSetting(text, line);
            case Section::Window: return ReadWindowSetting(text, line);
            case Section::Config: return ReadMacro(text, line, m_title.config);
            case Section::Topic: return ReadTopicLine(text, line);
        }
        return false;
    }

    bool ReadHeader(std::string_view text, int line) {
        // This also refuses a lone "[", whose last character is '[' itself, so the text has at
        // least two characters when size() - 2 is taken below.
        if (text.back() != ']') return Fail(line, "a section header ends with ']'");
        // Must come before m_section and the window list change, since it checks the section that
        // is just ending.
        if (!FinishSection()) return false;
        std::string_view inner = Trim(text.substr(1, text.size() - 2));
        // "[window Main]" splits into "window" and "Main", while "[title]" has no blank and gets
        // an empty name. In "[topic a b]" the name is "a b", which IsName refuses.
        std::size_t blank = inner.find_first_of(" \t");
        std::string_view kind = inner.substr(0, blank);
        std::string_view name = blank == std::string_view::npos ? std::string_view{} : Trim(inner.substr(blank));
        if (SameName(kind, "title") || SameName(kind, "config")) {
            if (!name.empty()) return Fail(line, "[" + std::string(kind) + "] takes no name");
            bool isTitle = SameName(kind, "title");
            // One flag for each of the two sections that may appear only once; windows and topics
            // may be many, and are held apart by name instead.
            bool& seen = isTitle ? m_seenTitle : m_seenConfig;
            if (seen) return Fail(line, "a second [" + std::string(kind) + "] section");
            seen = true;
            m_section = isTitle ? Section::Title : Section::Config;
            return true;
        }
        if (SameName(kind, "window") || SameName(kind, "topic")) {
            if (!IsName(name)) return Fail(line, "[" + std::string(kind) + " NAME]: a name of letters, digits and '_'");
            if (SameName(kind, "window")) {
                // The window joins the title at its header, with zeros for position and size, so
                // that the settings below can fill it through windows.back(). Its line is kept for
                // FinishSection's message.
                if (!m_title.AddWindow(WindowDefinition{std::string(name), 0, 0, 0, 0, {}, line}))
                    return Fail(line, "a second window named " + std::string(name));
                // Each window starts with clear flags; otherwise a second window's position would
                // be reported as set twice, or a missing one would pass on the strength of the
                // first.
                m_windowSettings = {};
                m_section = Section::Window;
            } else {
                Topic topic;
                topic.name = std::string(name);
                topic.line = line;
                if (!m_title.AddTopic(std::move(topic))) return Fail(line, "a second topic named " + std::string(name));
                m_topicSettings = {};
                m_section = Section::Topic;
            }
            return true;
        }
        return Fail(line, "unknown section [" + std::string(kind) + "]; sections are [title], [config], "
                          "[window NAME] and [topic NAME]");
    }

    // "key = value"; false (with the error set) when the line is not one.
    bool SplitSetting(std::string_view text, int line, std::string_view& key, std::string_view& value) {
        // Only the first '=' splits, so "caption = a=b" gives the value "a=b".
        std::size_t eq = text.find('=');
        if (eq == std::string_view::npos) return Fail(line, "expected 'key = value'");
        key = Trim(text.substr(0, eq));
        value = Trim(text.substr(eq + 1));
        return true;
    }

    bool ReadTitleSetting(std::string_view text, int line) {
        std::string_view key, value;
        if (!SplitSetting(text, line, key, value)) return false;
        if (SameName(key, "caption")) {
            if (!Once(m_titleSettings.caption, key, line)) return false;
            m_title.caption = std::string(value);
            return true;
        }
        if (SameName(key, "start")) {
            if (!Once(m_titleSettings.start, key, line)) return false;
            // IsName refuses an empty value, so an empty startTopic can only mean that start was
            // not given, which is how CheckStart reads it.
            if (!IsName(value)) return Fail(line, "start names a topic");
            m_title.startTopic = std::string(value);
            // Kept because the topic is looked up only after the last line, and the message should
            // point back to this one.
            m_startLine = line;
            return true;
        }
        return Fail(line, "unknown setting '" + std::string(key) + "' in [title]; it takes caption and start");
    }

    bool ReadWindowSetting(std::string_view text, int line) {
        std::string_view key, value;
        if (!SplitSetting(text, line, key, value)) return false;
        // There is a last window here: m_section becomes Window only after AddWindow has
        // succeeded, and no window is added until the next header.
        WindowDefinition& window = m_title.windows.back();
        if (SameName(key, "caption")) {
            if (!Once(m_windowSettings.caption, key, line)) return false;
            window.caption = std::string(value);
            return true;
        }
        if (SameName(key, "position")) {
            if (!Once(m_windowSettings.position, key, line)) return false;
            if (!ParsePair(value, window.x, window.y)) return Fail(line, "position = X, Y (numbers -32768..32767)");
            return true;
        }
        if (SameName(key, "size")) {
            if (!Once(m_windowSettings.size, key, line)) return false;
            // ParsePair lets zero and negative numbers through, as a position needs them, so a
            // size such as "0, 200" is refused here.
            if (!ParsePair(value, window.width, window.height) || window.width <= 0 || window.height <= 0)
                return Fail(line, "size = WIDTH, HEIGHT (numbers 1..32767)");
            return true;
        }
        return Fail(line, "unknown setting '" + std::string(key) +
                              "' in [window]; it takes position, size and caption");
    }

    // A setting when the line starts with one of the topic's keys and '=', else a macro.
    bool ReadTopicLine(std::string_view text, int line) {
        Topic& topic = m_title.topics.back();
        // A macro may contain '=' itself: the part before it then matches none of the keys, and
        // the whole line goes on to ReadMacro. Without '=' the key is empty, which matches none
        // either.
        std::size_t eq = text.find('=');
        std::string_view key = eq == std::string_view::npos ? std::string_view{} : Trim(text.substr(0, eq));
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : Trim(text.substr(eq + 1));
        if (SameName(key, "heading")) {
            if (!Once(m_topicSettings.heading, key, line)) return false;
            return TakeText(value, line, topic.heading);
        }
        if (SameName(key, "text")) {
            // "text" has no Once check, as each such line adds a paragraph. The empty one is added
            // first so that TakeText has a place to write; if it fails, the title being built is
            // dropped with it.
            topic.paragraphs.emplace_back();
            return TakeText(value, line, topic.paragraphs.back());
        }
        if (SameName(key, "background")) {
            if (!Once(m_topicSettings.background, key, line)) return false;
            if (!ParseColour(value, topic.background)) return Fail(line, "background = R, G, B (numbers 0..255)");
            return true;
        }
        if (SameName(key, "colour")) {
            if (!Once(m_topicSettings.colour, key, line)) return false;
            if (!ParseColour(value, topic.colour)) return Fail(line, "colour = R, G, B (numbers 0..255)");
            return true;
        }
        return ReadMacro(text, line, topic.entryMacros);
    }

    bool TakeText(std::string_view value, int line, std::string& into) {
        // The limit itself is allowed: 1024 characters pass and 1025 are refused. The count is of
        // bytes, one to a character in a single-byte code page.
        if (value.size() > MAX_TOPIC_TEXT)
            return Fail(line, "a text longer than " + std::to_string(MAX_TOPIC_TEXT) + " characters");
        into = std::string(value);
        return true;
    }

    // The flag is set before the value is checked, which does no harm since a bad value ends the
    // reading. The key is passed as written, so the message shows the author's own spelling.
    bool Once(bool& seen, std::string_view key, int line) {
        if (seen) return Fail(line, "'" + std::string(key) + "' is set twice");
        seen = true;
        return true;
    }

    // The parse only proves that the text is a macro; what is stored is the text with its line, in
    // file order, so whoever runs it must parse it again.
    bool ReadMacro(std::string_view text, int line, std::vector<TitleMacro>& into) {
        MacroParse parsed = ParseMacro(text);
        if (!parsed.ok) return Fail(line, "bad macro: " + parsed.error);
        into.push_back(TitleMacro{std::string(text), line});
        return true;
    }

    // A window section must have given its position and size by the time it ends.
    bool FinishSection() {
        if (m_section != Section::Window) return true;
        // Called at the next header or at the end of the text, while the window is still the last
        // one. The error carries the line of the window's own header, not the line where the lack
        // was noticed.
        const WindowDefinition& window = m_title.windows.back();
        if (!m_windowSettings.position || !m_windowSettings.size)
            return Fail(window.line, "window " + window.name + " needs a position and a size");
        return true;
    }

    bool CheckStart() {
        // FindTopic ignores case, so "start = main" is met by [topic Main]; the name stays as it
        // was written in startTopic.
        if (m_title.startTopic.empty() || m_title.FindTopic(m_title.startTopic)) return true;
        return Fail(m_startLine, "the start topic " + m_title.startTopic + " is not defined");
    }

    // Which settings have been given, for Once. These stay for the whole text, as there is one
    // [title], while the topic and window flags are cleared at each header.
    struct TitleSettings {
        bool caption = false;
        bool start = false;
    };
    struct TopicSettings {
        bool heading = false;
        bool background = false;
        bool colour = false;
    };
    struct WindowSettings {
        bool caption = false;
        bool position = false;
        bool size = false;
    };

    // A view, not a copy; Fail makes a string of it when an error is recorded.
    std::string_view m_file;
    TextFileError& m_error;
    Title m_title;
    Section m_section = Section::None;
    bool m_seenTitle = false;
    bool m_seenConfig = false;
    TitleSettings m_titleSettings;
    WindowSettings m_windowSettings;
    TopicSettings m_topicSettings;
    int m_startLine = 0;
};

}  // namespace

bool ParseTitle(std::string_view text, std::string_view file, Title& out, TextFileError& error) {
    return TitleReader(file, error).Read(text, out);
}

}  // namespace viewer
