// scenario.cpp: reading scenario lines, each checked for its command's words and their ranges.
#include "player/scenario/scenario.h"

#include <charconv>
#include <filesystem>
#include <limits>

#include "platform/base/trim.h"
#include "player/scenario/setting_words.h"

namespace player {

namespace {

struct NamedCommand {
    const char* name;
    CommandKind kind;
};

constexpr NamedCommand kCommands[] = {
    {"display", CommandKind::Display},
    {"fonts", CommandKind::Fonts},
    {"wave-devices", CommandKind::WaveDevices},
    {"video", CommandKind::Video},
    {"answer", CommandKind::Answer},
    {"start", CommandKind::Start},
    {"second-instance", CommandKind::SecondInstance},
    {"secondary", CommandKind::Secondary},
    {"macro", CommandKind::Macro},
    {"macro-in", CommandKind::MacroIn},
    {"click", CommandKind::Click},
    {"rclick", CommandKind::RightClick},
    {"press", CommandKind::Press},
    {"release", CommandKind::Release},
    {"rpress", CommandKind::RightPress},
    {"rrelease", CommandKind::RightRelease},
    {"move", CommandKind::Move},
    {"drag", CommandKind::Drag},
    {"click-item", CommandKind::ClickItem},
    {"rclick-item", CommandKind::RightClickItem},
    {"key", CommandKind::Key},
    {"close", CommandKind::Close},
    {"wait", CommandKind::Wait},
    {"wait-until", CommandKind::WaitUntil},
    {"screenshot", CommandKind::Screenshot},
    {"screenshot-at", CommandKind::ScreenshotAt},
    {"log", CommandKind::Log},
    {"quit", CommandKind::Quit},
};

// A scenario's blanks: spaces, tabs, and the carriage return of a line written on DOS.
constexpr std::string_view BLANKS = " \t\r";

bool IsBlank(char c) { return BLANKS.find(c) != std::string_view::npos; }

std::string_view Trim(std::string_view s) { return platform::base::Trim(s, BLANKS); }

// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view TakeWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

class LineReader {
public:
    LineReader(const viewer::TextFileError& where, viewer::TextFileError& error) : m_where(where), m_error(error) {}

    bool Fail(std::string message) {
        m_error = m_where;
        m_error.message = std::move(message);
        return false;
    }

    // Words of a command that takes no free text: a " #" ends them.
    bool Words(std::string_view rest, std::vector<std::string>& words) {
        while (!(rest = Trim(rest)).empty()) {
            if (rest.front() == '#') return true;
            if (rest.front() == '"') {
                std::string text;
                std::size_t i = 1;
                for (; i < rest.size() && rest[i] != '"'; ++i) {
                    if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
                    text.push_back(rest[i]);
                }
                if (i >= rest.size()) return Fail("unterminated string");
                words.push_back(std::move(text));
                rest.remove_prefix(i + 1);
                if (!rest.empty() && !IsBlank(rest.front())) return Fail("expected a blank after a string");
                continue;
            }
            words.emplace_back(TakeWord(rest));
        }
        return true;
    }

    bool Number(const std::string& word, std::int64_t low, std::int64_t high, std::int64_t& out) {
        std::int64_t value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || end != word.data() + word.size()) return Fail("bad number \"" + word + "\"");
        if (value < low || value > high)
            return Fail("number " + word + " out of range " + std::to_string(low) + ".." + std::to_string(high));
        out = value;
        return true;
    }

private:
    const viewer::TextFileError& m_where;
    viewer::TextFileError& m_error;
};

constexpr std::int64_t COORD_MIN = -32768;
constexpr std::int64_t COORD_MAX = 32767;
constexpr std::int64_t WAIT_MAX = 24LL * 60 * 60 * 1000;  // a day of virtual time is plenty

// Screenshots go into the output folder: a relative name that never climbs out of it, and is
// not the event log the run writes there.
bool IsInsideOutputFolder(const std::string& name) {
    std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name() || !path.has_filename()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return path.lexically_normal() != EVENT_LOG_NAME;
}

bool OneOf(const std::string& word, std::initializer_list<const char*> choices) {
    for (const char* c : choices)
        if (word == c) return true;
    return false;
}

}  // namespace

bool IsSetting(CommandKind kind) {
    return kind == CommandKind::Display || kind == CommandKind::Fonts || kind == CommandKind::WaveDevices ||
           kind == CommandKind::Video;
}

bool NeedsStart(CommandKind kind) {
    return !IsSetting(kind) && kind != CommandKind::Answer && kind != CommandKind::Start &&
           kind != CommandKind::Log && kind != CommandKind::Quit && kind != CommandKind::Wait &&
           kind != CommandKind::WaitUntil && kind != CommandKind::ScreenshotAt;
}

bool ParseScenario(std::string_view text, std::string_view file, bool (*isKeyName)(std::string_view), Scenario& out,
                   viewer::TextFileError& error) {
    Scenario parsed;
    bool started = false;
    bool running = false;  // a command that needs the machine has come: settings are too late
    viewer::TextFileError where{std::string(file), 0, {}};
    while (!text.empty()) {
        ++where.line;
        std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        std::string_view rest = Trim(line);
        if (rest.empty() || rest.front() == '#') continue;

        LineReader reader(where, error);
        std::string name(TakeWord(rest));
        const NamedCommand* named = nullptr;
        for (const NamedCommand& s : kCommands)
            if (name == s.name) named = &s;
        if (named == nullptr) return reader.Fail("unknown command \"" + name + "\"");

        ScenarioCommand command;
        command.kind = named->kind;
        command.line = where.line;
        if (IsSetting(command.kind) && running) return reader.Fail(name + " must come before start");
        if (!IsSetting(command.kind) && command.kind != CommandKind::Answer) running = true;
        if (NeedsStart(command.kind) && !started) return reader.Fail(name + " needs start first");

        // Commands whose text runs to the end of the line.
        if (command.kind == CommandKind::Macro || command.kind == CommandKind::Log) {
            if (rest.empty()) return reader.Fail(name + " needs a text");
            command.texts.emplace_back(rest);
            parsed.commands.push_back(std::move(command));
            continue;
        }
        if (command.kind == CommandKind::MacroIn) {
            std::string window(TakeWord(rest));
            if (window.empty() || rest.empty()) return reader.Fail("macro-in needs a window name and a text");
            command.texts = {window, std::string(rest)};
            parsed.commands.push_back(std::move(command));
            continue;
        }

        std::vector<std::string> words;
        if (!reader.Words(rest, words)) return false;
        auto expect = [&](std::size_t n, const char* usage) {
            return words.size() == n || reader.Fail(name + " takes " + usage);
        };
        auto numbers = [&](std::size_t from, std::int64_t low, std::int64_t high) {
            for (std::size_t i = from; i < words.size(); ++i) {
                std::int64_t v = 0;
                if (!reader.Number(words[i], low, high, v)) return false;
                command.numbers.push_back(v);
            }
            return true;
        };

        switch (command.kind) {
            case CommandKind::Display:
                if (!expect(1, "palette, truecolor or 16")) return false;
                if (!DisplayModeNamed(words[0]))
                    return reader.Fail("display takes palette, truecolor or 16");
                command.texts = words;
                break;
            case CommandKind::Fonts:
                if (!expect(1, "standard or large") || !FontSettingNamed(words[0]))
                    return reader.Fail("fonts takes standard or large");
                command.texts = words;
                break;
            case CommandKind::WaveDevices:
                if (words.empty()) return reader.Fail("wave-devices takes quoted names or none");
                if (words.size() == 1 && words[0] == "none") break;
                command.texts = words;
                break;
            case CommandKind::Video:
                if (!expect(1, "yes or no") || !YesNoNamed(words[0]))
                    return reader.Fail("video takes yes or no");
                command.flag = words[0] == "yes";
                break;
            case CommandKind::Answer: {
                constexpr const char* USAGE = "a button (yes, no, ok, cancel, abort, retry or ignore), then after MS or nothing";
                bool held = words.size() == 3 && words[1] == "after";
                if ((words.size() != 1 && !held) ||
                    !OneOf(words[0], {"yes", "no", "ok", "cancel", "abort", "retry", "ignore"}))
                    return reader.Fail(std::string("answer takes ") + USAGE);
                if (held) {
                    std::int64_t ms = 0;
                    if (!reader.Number(words[2], 1, WAIT_MAX, ms)) return false;
                    command.numbers.push_back(ms);
                }
                command.texts = {words[0]};
                break;
            }
            case CommandKind::Start:
                if (started) return reader.Fail("start comes once");
                if (!expect(0, "nothing")) return false;
                started = true;
                break;
            case CommandKind::SecondInstance:
            case CommandKind::Close:
            case CommandKind::Quit:
                if (!expect(0, "nothing")) return false;
                break;
            case CommandKind::Secondary:
                if (!expect(5, "a name, X, Y, width and height")) return false;
                command.texts = {words[0]};
                if (!numbers(1, COORD_MIN, COORD_MAX)) return false;
                break;
            case CommandKind::Click:
            case CommandKind::RightClick:
            case CommandKind::Press:
            case CommandKind::Release:
            case CommandKind::RightPress:
            case CommandKind::RightRelease:
            case CommandKind::Move:
                if (!expect(2, "X and Y") || !numbers(0, COORD_MIN, COORD_MAX)) return false;
                break;
            case CommandKind::Drag:
                if (!expect(4, "X1, Y1, X2 and Y2") || !numbers(0, COORD_MIN, COORD_MAX)) return false;
                break;
            case CommandKind::ClickItem:
            case CommandKind::RightClickItem:
                if (!expect(2, "a dialog template and a control id") || !numbers(0, 0, 65535)) return false;
                break;
            case CommandKind::Key:
                if (!expect(1, "a key name")) return false;
                if (isKeyName != nullptr && !isKeyName(words[0])) return reader.Fail("unknown key \"" + words[0] + "\"");
                command.texts = words;
                break;
            case CommandKind::Wait:
            case CommandKind::WaitUntil:
                if (!expect(1, "milliseconds") || !numbers(0, 0, WAIT_MAX)) return false;
                break;
            case CommandKind::Screenshot:
                if (!expect(1, "a file name")) return false;
                if (!IsInsideOutputFolder(words[0]))
                    return reader.Fail("screenshot names a file inside the output folder other than the event log, not \"" +
                                       words[0] + "\"");
                command.texts = words;
                break;
            case CommandKind::ScreenshotAt: {
                if (!expect(2, "milliseconds and a file name")) return false;
                if (!IsInsideOutputFolder(words[1]))
                    return reader.Fail("screenshot-at names a file inside the output folder other than the event log, not \"" +
                                       words[1] + "\"");
                std::string shot = words[1];
                words.pop_back();
                if (!numbers(0, 0, WAIT_MAX)) return false;
                command.texts = {shot};
                break;
            }
            case CommandKind::Macro:
            case CommandKind::MacroIn:
            case CommandKind::Log:
                break;  // taken whole above
        }
        parsed.commands.push_back(std::move(command));
    }
    out = std::move(parsed);
    return true;
}

}  // namespace player
