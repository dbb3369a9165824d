// machine_setup.h: the machine a run boots, from the player's settings (command line first, then
// the scenario's own settings, which win) and the folders: drive C: is the folder the player runs
// in, and the current folder; the title's folder is a drive of its own, D: unless --drive took
// that letter (then the next free one), as the title's CD was; a --windows-dir folder inside a
// mapped drive is named through it, else it is given a drive of its own too.
// Invariants: every drive maps to an absolute host folder; the title's DOS folder is "X:\".
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/machine_config.h"
#include "player/cli/player_options.h"

namespace player {

// The player's machine has one real sound card unless told otherwise (--wave-devices), as the
// title's own machines had; its product name is ours.
constexpr const char* DEFAULT_WAVE_DEVICE = "KORIVAN Wave Output";

struct MachineSetup {
    MachineSetup() { config.waveDevices = {DEFAULT_WAVE_DEVICE}; }

    platform::MachineConfig config;
    std::string titleFolder;  // the title's folder as a DOS path, "D:\"
};

// Applies `settings` over `config` (unset ones change nothing).
void ApplySettings(const MachineSettings& settings, platform::MachineConfig& config);

// The drives and folders of a run of the title in `titleHostDir`, from `workingDir` (drive C:).
// False, with a message, when no drive letter is left.
bool MapFolders(const MachineSettings& settings, const std::filesystem::path& titleHostDir,
                const std::filesystem::path& workingDir, MachineSetup& setup, std::string& error);

// The message box button a word of `answer` names ("yes" IDYES... as AnswerName writes them); 0 for anything else.
int AnswerButtonNamed(std::string_view word);

}  // namespace player
