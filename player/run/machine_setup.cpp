// machine_setup.cpp: settings onto the machine configuration, and the drive map of a run.
#include "player/run/machine_setup.h"

#include "platform/api/user_dialogs.h"
#include "platform/user/message_box.h"

namespace player {

namespace {

namespace fs = std::filesystem;

// The first letter from `from` to Z that no drive uses; 0 when all are taken.
char FreeDrive(const platform::MachineConfig& config, char from) {
    for (char letter = from; letter <= 'Z'; ++letter) {
        if (config.drives.count(letter) == 0) return letter;
    }
    return 0;
}

std::string DriveRoot(char letter) { return std::string(1, letter) + ":\\"; }

// `folder` as a DOS path through a drive whose host folder holds it; "" when none does.
std::string DosPathThroughDrives(const platform::MachineConfig& config, const fs::path& folder) {
    for (const auto& [letter, root] : config.drives) {
        fs::path relative = folder.lexically_relative(root);
        if (relative.empty() || *relative.begin() == "..") continue;
        std::string dos = DriveRoot(letter);
        bool first = true;
        for (const fs::path& part : relative) {
            if (part.empty() || part == ".") continue;
            if (!first) dos += '\\';
            dos += part.string();
            first = false;
        }
        return dos;
    }
    return "";
}

}  // namespace

void ApplySettings(const MachineSettings& settings, platform::MachineConfig& config) {
    if (settings.display) config.display = *settings.display;
    if (settings.fonts) config.fonts = *settings.fonts;
    if (settings.waveDevices) config.waveDevices = *settings.waveDevices;
    if (settings.video) config.aviVideo = config.mpegVideo = *settings.video;
    if (settings.answer) config.messageBoxAnswer = AnswerButtonNamed(*settings.answer);
}

bool MapFolders(const MachineSettings& settings, const fs::path& titleHostDir, const fs::path& workingDir,
                MachineSetup& setup, std::string& error) {
    platform::MachineConfig& config = setup.config;
    config.drives.clear();
    config.drives['C'] = fs::absolute(workingDir).lexically_normal();
    for (const auto& [letter, folder] : settings.drives) config.drives[letter] = fs::absolute(folder).lexically_normal();
    config.currentDir = "C:\\";

    char titleDrive = FreeDrive(config, 'D');
    if (titleDrive == 0) {
        error = "no drive letter is left for the title's folder";
        return false;
    }
    config.drives[titleDrive] = fs::absolute(titleHostDir).lexically_normal();
    setup.titleFolder = DriveRoot(titleDrive);

    if (settings.windowsDir) {
        fs::path folder = fs::absolute(*settings.windowsDir).lexically_normal();
        std::string dos = DosPathThroughDrives(config, folder);
        if (dos.empty()) {
            char letter = FreeDrive(config, 'W') != 0 ? FreeDrive(config, 'W') : FreeDrive(config, 'D');
            if (letter == 0) {
                error = "no drive letter is left for the Windows folder";
                return false;
            }
            config.drives[letter] = folder;
            dos = DriveRoot(letter);
        }
        config.windowsDir = dos;
    }
    return true;
}

int AnswerButtonNamed(std::string_view word) {
    for (int button = IDOK; button <= IDNO; ++button) {
        if (word == platform::user::AnswerName(button)) return button;
    }
    return 0;
}

}  // namespace player
