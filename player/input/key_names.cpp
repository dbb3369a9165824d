// key_names.cpp: reading key names into chords.
#include "player/input/key_names.h"

#include <cctype>
#include <string>

#include "platform/api/user_input.h"
#include "platform/base/upper_case.h"

namespace player {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct NamedKey {
    const char* name;
    WPARAM key;
};

constexpr NamedKey kNamedKeys[] = {
    {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE},       {"space", VK_SPACE},   {"enter", VK_RETURN},
    {"return", VK_RETURN}, {"tab", VK_TAB},          {"backspace", VK_BACK}, {"left", VK_LEFT},
    {"right", VK_RIGHT},   {"up", VK_UP},            {"down", VK_DOWN},     {"home", VK_HOME},
    {"end", VK_END},       {"pageup", VK_PRIOR},     {"pagedown", VK_NEXT}, {"insert", VK_INSERT},
    {"delete", VK_DELETE},
};

std::optional<WPARAM> BaseKey(const std::string& name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return static_cast<WPARAM>(platform::base::ToUpperAscii(name[0]));
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
        int n = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
            n = n * 10 + (name[i] - '0');
        }
        if (n >= 1 && n <= 12) return static_cast<WPARAM>(VK_F1 + n - 1);
        return std::nullopt;
    }
    for (const NamedKey& k : kNamedKeys) {
        if (name == k.name) return k.key;
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyChord> ParseKeyName(std::string_view name) {
    std::string rest = Lower(name);
    if (rest == "alt") return KeyChord{VK_MENU, false, false, false};
    KeyChord chord;
    for (;;) {
        std::size_t plus = rest.find('+');
        if (plus == std::string::npos) break;
        std::string modifier = rest.substr(0, plus);
        bool* flag = modifier == "ctrl" ? &chord.ctrl : modifier == "alt" ? &chord.alt : modifier == "shift" ? &chord.shift : nullptr;
        if (flag == nullptr || *flag) return std::nullopt;  // unknown or repeated modifier
        *flag = true;
        rest.erase(0, plus + 1);
    }
    std::optional<WPARAM> key = BaseKey(rest);
    if (!key) return std::nullopt;
    chord.key = *key;
    return chord;
}

bool IsKeyName(std::string_view name) { return ParseKeyName(name).has_value(); }

}  // namespace player
