// player_command_test.cpp: korivan-player as a person calls it: its exit statuses and what it
// prints for --help, --version and a mistake on the command line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Output {
    int status = -1;
    std::string text;  // standard output and standard error together
};

Output Call(const std::string& arguments, const std::string& environment = "") {
    std::string command = environment + " " + std::string(KORIVAN_PLAYER) + " " + arguments + " 2>&1";
    Output out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.text.append(buffer.data(), n);
    int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

TEST(PlayerCommand, HelpListsEveryOptionAndScenarioCommand) {
    Output help = Call("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* word : {"--title", "--scenario", "--out", "--window", "--scale", "--display", "--fonts",
                             "--wave-devices", "--video", "--windows-dir", "--drive", "--answer", "render",
                             "second-instance", "secondary", "macro-in", "click-item", "rclick-item", "drag",
                             "screenshot-at", "wait", "quit"})
        EXPECT_NE(help.text.find(word), std::string::npos) << word;
}

TEST(PlayerCommand, VersionAndMistakes) {
    Output version = Call("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text.rfind("korivan-player ", 0), 0u) << version.text;

    Output mistake = Call("--display vga");
    EXPECT_EQ(mistake.status, 2);
    EXPECT_NE(mistake.text.find("--display takes palette, truecolor or 16"), std::string::npos) << mistake.text;
}

TEST(PlayerCommand, AWindowWithoutADisplayIsAFailureNotAnInvisibleWindow) {
    Output run = Call("--window", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.text.find("cannot open a window: no display"), std::string::npos) << run.text;
}

}  // namespace
