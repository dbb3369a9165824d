// setting_words.h: the words of the machine's settings, as the command line and the scenario
// language read them and as a recording writes them back ("palette", "large", "yes").
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/machine_config.h"

namespace player {

// The setting a word names; nullopt for a word that is not one.
std::optional<platform::DisplayMode> DisplayModeNamed(std::string_view word);
std::optional<platform::FontSetting> FontSettingNamed(std::string_view word);
std::optional<bool> YesNoNamed(std::string_view word);
// The word for a setting.
const char* DisplayModeWord(platform::DisplayMode mode);
const char* FontSettingWord(platform::FontSetting fonts);

}  // namespace player
