// event_log.cpp: building and writing event-log lines.
#include "platform/core/event_log.h"

#include <charconv>

#include "platform/base/windows_text.h"
#include "platform/core/clock.h"

namespace platform {

std::string JsonQuote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    base::AppendWindowsByteAsUtf8(out, c);
                }
        }
    }
    out.push_back('"');
    return out;
}

Event::Event(std::string_view ev) : m_name(ev) {}

// A quote inside a value is always escaped, so `,"key":"` unescaped can only open that key's
// value; the value is read back up to its closing quote, undoing JsonQuote's escapes.
std::optional<std::string> Event::Text(std::string_view key) const {
    const std::string opening = "," + JsonQuote(key) + ":\"";
    std::size_t at = m_fields.find(opening);
    if (at == std::string::npos) return std::nullopt;
    std::string text;
    for (std::size_t i = at + opening.size(); i < m_fields.size(); ++i) {
        char c = m_fields[i];
        if (c == '"') return text;
        if (c != '\\' || i + 1 == m_fields.size()) {
            text.push_back(c);
            continue;
        }
        switch (char escaped = m_fields[++i]) {
            case 'n': text.push_back('\n'); break;
            case 'r': text.push_back('\r'); break;
            case 't': text.push_back('\t'); break;
            case 'u':  // \u00XX: a control character
                if (unsigned code = 0; i + 4 < m_fields.size()) {
                    std::from_chars(m_fields.data() + i + 3, m_fields.data() + i + 5, code, 16);
                    text.push_back(static_cast<char>(code));
                    i += 4;
                }
                break;
            default: text.push_back(escaped); break;  // \" and \\ stand for themselves
        }
    }
    return std::nullopt;
}

void Event::Key(std::string_view key) {
    m_fields.push_back(',');
    m_fields += JsonQuote(key);
    m_fields.push_back(':');
}

Event& Event::Str(std::string_view key, std::string_view value) {
    Key(key);
    m_fields += JsonQuote(value);
    return *this;
}

Event& Event::Str(std::string_view key, const char* value) {
    if (value == nullptr) return Null(key);
    return Str(key, std::string_view(value));
}

Event& Event::IntPairs(std::string_view key, const std::vector<std::pair<std::int64_t, std::int64_t>>& pairs) {
    Key(key);
    m_fields.push_back('[');
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) m_fields.push_back(',');
        m_fields += "[" + std::to_string(pairs[i].first) + "," + std::to_string(pairs[i].second) + "]";
    }
    m_fields.push_back(']');
    return *this;
}

Event& Event::Int(std::string_view key, std::int64_t value) {
    Key(key);
    m_fields += std::to_string(value);
    return *this;
}

Event& Event::Bool(std::string_view key, bool value) {
    Key(key);
    m_fields += value ? "true" : "false";
    return *this;
}

Event& Event::Null(std::string_view key) {
    Key(key);
    m_fields += "null";
    return *this;
}

Event& Event::Rect(std::string_view key, const RECT& r) {
    Key(key);
    m_fields += "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
                "," + std::to_string(r.bottom) + "]";
    return *this;
}

EventLog::EventLog(const Clock& clock, bool keepLines) : m_clock(clock), m_keepLines(keepLines) {}

EventLog::~EventLog() {
    if (m_file != nullptr) std::fclose(m_file);
}

void EventLog::Write(const Event& event) {
    std::string line = "{\"t\":" + std::to_string(m_clock.NowMs()) + ",\"ev\":" + JsonQuote(event.Name()) +
                       event.Fields();
    if (!m_scopes.empty()) line += ",\"in\":" + std::to_string(m_scopes.back());
    line += "}";
    if (m_file != nullptr) {
        std::fputs(line.c_str(), m_file);
        std::fputc('\n', m_file);
        std::fflush(m_file);
    } else if (m_keepLines) {
        m_lines.push_back(std::move(line));
    }
    if (m_observer != nullptr) m_observer->Written(event);
}

std::uint64_t EventLog::Enter() {
    m_scopes.push_back(++m_lastScope);
    return m_lastScope;
}

void EventLog::Leave() {
    if (!m_scopes.empty()) m_scopes.pop_back();
}

void EventLog::Error(std::string_view text) { Write(Event("error").Str("text", text)); }

void EventLog::Note(std::string_view text) { Write(Event("note").Str("text", text)); }

void EventLog::WriteTo(std::FILE* file) {
    if (m_file != nullptr) std::fclose(m_file);
    m_file = file;
    for (const std::string& line : m_lines) {
        std::fputs(line.c_str(), m_file);
        std::fputc('\n', m_file);
    }
    std::fflush(m_file);
    m_lines = {};
}

}  // namespace platform
