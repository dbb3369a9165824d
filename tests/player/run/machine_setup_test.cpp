// machine_setup_test.cpp: the drives and settings a run boots with.
#include "player/run/machine_setup.h"

#include <gtest/gtest.h>

#include "platform/api/user_dialogs.h"

namespace player {
namespace {

namespace fs = std::filesystem;

TEST(MachineSetup, TheTitleIsDriveDAndTheWorkingFolderDriveC) {
    MachineSetup setup;
    std::string error;
    ASSERT_TRUE(MapFolders({}, "/games/starvale", "/home/me", setup, error)) << error;
    EXPECT_EQ(setup.titleFolder, "D:\\");
    EXPECT_EQ(setup.config.drives.at('C'), fs::path("/home/me"));
    EXPECT_EQ(setup.config.drives.at('D'), fs::path("/games/starvale"));
    EXPECT_EQ(setup.config.currentDir, "C:\\");
}

TEST(MachineSetup, AGivenDriveDMovesTheTitleToTheNextFreeLetter) {
    MachineSettings settings;
    settings.drives = {{'D', "/cdrom"}, {'E', "/music"}};
    MachineSetup setup;
    std::string error;
    ASSERT_TRUE(MapFolders(settings, "/games/starvale", "/home/me", setup, error)) << error;
    EXPECT_EQ(setup.titleFolder, "F:\\");
    EXPECT_EQ(setup.config.drives.at('D'), fs::path("/cdrom"));
}

TEST(MachineSetup, TheWindowsFolderIsNamedThroughADriveThatHoldsIt) {
    MachineSettings inside;
    inside.windowsDir = "/home/me/win31/system/..";
    MachineSetup setup;
    std::string error;
    ASSERT_TRUE(MapFolders(inside, "/games/starvale", "/home/me", setup, error)) << error;
    EXPECT_EQ(setup.config.windowsDir, "C:\\win31");

    MachineSettings outside;
    outside.windowsDir = "/opt/windows";
    ASSERT_TRUE(MapFolders(outside, "/games/starvale", "/home/me", setup, error)) << error;
    EXPECT_EQ(setup.config.windowsDir, "W:\\");
    EXPECT_EQ(setup.config.drives.at('W'), fs::path("/opt/windows"));
}

TEST(MachineSetup, ThePlayersMachineHasOneRealSoundCardUnlessToldOtherwise) {
    MachineSetup setup;
    EXPECT_EQ(setup.config.waveDevices, std::vector<std::string>{DEFAULT_WAVE_DEVICE});
    MachineSettings none;
    none.waveDevices = std::vector<std::string>{};
    ApplySettings(none, setup.config);
    EXPECT_TRUE(setup.config.waveDevices.empty());
}

TEST(MachineSetup, NoFreeLetterIsRefused) {
    MachineSettings settings;
    for (char letter = 'D'; letter <= 'Z'; ++letter) settings.drives.emplace_back(letter, "/x");
    MachineSetup setup;
    std::string error;
    EXPECT_FALSE(MapFolders(settings, "/games/starvale", "/home/me", setup, error));
    EXPECT_FALSE(error.empty());
}

TEST(MachineSetup, SettingsChangeOnlyWhatTheyName) {
    platform::MachineConfig config;
    MachineSettings settings;
    settings.display = platform::DisplayMode::TrueColor;
    settings.waveDevices = std::vector<std::string>{};
    settings.answer = "no";
    ApplySettings(settings, config);
    EXPECT_EQ(config.display, platform::DisplayMode::TrueColor);
    EXPECT_TRUE(config.waveDevices.empty());
    EXPECT_EQ(config.messageBoxAnswer, IDNO);
    EXPECT_EQ(config.fonts, platform::FontSetting::Standard);
    EXPECT_TRUE(config.aviVideo);
}

}  // namespace
}  // namespace player
