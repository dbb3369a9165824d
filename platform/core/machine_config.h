// machine_config.h: the machine a title runs on, as settings: the display, the system font
// setting, the devices, the folders. Set before boot; the services read it, none change it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

enum class DisplayMode { Palette256, TrueColor, Colors16 };
enum class FontSetting { Standard, Large };

struct MachineConfig {
    DisplayMode display = DisplayMode::Palette256;
    FontSetting fonts = FontSetting::Standard;
    int screenWidth = 640;
    int screenHeight = 480;

    // Wave-output devices by product name, in device order; empty means none.
    std::vector<std::string> waveDevices;
    bool aviVideo = true;    // whether the "AVIVIDEO" device type opens
    bool mpegVideo = true;   // whether the "MCIMPEG" device type opens (video needs both)
    // The button a message box answers with when it has it (IDOK, IDYES, IDNO...); 0: none, so
    // boxes take their default button (platform/user/message_box.h).
    int messageBoxAnswer = 0;
    // A person sits at the machine (the player's window): a box with no queued or configured
    // answer is shown and waits for a button (platform/user/message_box_window.h).
    bool interactiveMessageBoxes = false;
    // Whether the machine keeps in memory what it did, for reading back: the event log's lines
    // and the headless audio's finished streams. A fuzz run, booted once for millions of inputs,
    // keeps none.
    bool keepHistory = true;

    // Drive letters (upper case) and the host folders they stand for. Nothing outside them is reachable.
    std::map<char, std::filesystem::path> drives;
    // The DOS current folder and the Windows folder, as DOS paths on the mapped drives ("C:\\", "C:\\WINDOWS").
    std::string currentDir = "C:\\";
    std::string windowsDir = "C:\\WINDOWS";
};

}  // namespace platform
