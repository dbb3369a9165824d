// event_log.cpp: building and writing event-log lines.
#include "platform/core/event_log.h"

#include "platform/core/clock.h"

namespace platform {

namespace {

// Windows-1252 bytes 0x80..0x9F as Unicode; 0 where the code page leaves the byte undefined.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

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
                } else if (c < 0x80) {
                    out.push_back(static_cast<char>(c));
                } else if (c < 0xA0) {
                    char16_t mapped = kCp1252High[c - 0x80];
                    AppendUtf8(out, mapped != 0 ? mapped : 0xFFFD);
                } else {
                    AppendUtf8(out, c);  // Latin-1 and Windows-1252 agree from 0xA0 up
                }
        }
    }
    out.push_back('"');
    return out;
}

Event::Event(std::string_view ev) : m_name(ev) {}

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
    }
    if (m_keepLines) m_lines.push_back(std::move(line));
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

bool EventLog::MirrorToFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return false;
    if (m_file != nullptr) std::fclose(m_file);
    m_file = file;
    return true;
}

}  // namespace platform
