// setting_words.cpp: one table of words a setting, read both ways.
#include "player/scenario/setting_words.h"

#include <cstddef>

namespace player {

namespace {

// Each setting's words, read from the command line and scenarios, written into recordings.
template <typename Value>
struct SettingWord {
    const char* word;
    Value value;
};
constexpr SettingWord<platform::DisplayMode> DISPLAY_WORDS[] = {
    {"palette", platform::DisplayMode::Palette256},
    {"truecolor", platform::DisplayMode::TrueColor},
    {"16", platform::DisplayMode::Colors16},
};
constexpr SettingWord<platform::FontSetting> FONT_WORDS[] = {
    {"standard", platform::FontSetting::Standard},
    {"large", platform::FontSetting::Large},
};

template <typename Value, std::size_t N>
std::optional<Value> ValueNamed(const SettingWord<Value> (&words)[N], std::string_view word) {
    for (const SettingWord<Value>& w : words)
        if (word == w.word) return w.value;
    return std::nullopt;
}

template <typename Value, std::size_t N>
const char* WordFor(const SettingWord<Value> (&words)[N], Value value) {
    for (const SettingWord<Value>& w : words)
        if (value == w.value) return w.word;
    return words[0].word;
}

}  // namespace

std::optional<platform::DisplayMode> DisplayModeNamed(std::string_view word) { return ValueNamed(DISPLAY_WORDS, word); }
std::optional<platform::FontSetting> FontSettingNamed(std::string_view word) { return ValueNamed(FONT_WORDS, word); }
const char* DisplayModeWord(platform::DisplayMode mode) { return WordFor(DISPLAY_WORDS, mode); }
const char* FontSettingWord(platform::FontSetting fonts) { return WordFor(FONT_WORDS, fonts); }

std::optional<bool> YesNoNamed(std::string_view word) {
    if (word == "yes") return true;
    if (word == "no") return false;
    return std::nullopt;
}

}  // namespace player
