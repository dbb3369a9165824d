// The player's command line: what each option sets, and the one-line message for each mistake.
#include <gtest/gtest.h>

#include "player/cli/player_options.h"

namespace {

using player::PlayerAction;
using player::PlayerOptions;

bool Parse(std::vector<std::string_view> args, PlayerOptions& out, std::string& error) {
    return player::ParsePlayerOptions(args, out, error);
}

TEST(PlayerOptions, DefaultsRunTheDemoHeadlessIntoKorivanOut) {
    PlayerOptions options;
    std::string error;
    ASSERT_TRUE(Parse({}, options, error));
    EXPECT_EQ(options.action, PlayerAction::Run);
    EXPECT_FALSE(options.title);
    EXPECT_FALSE(options.scenario);
    EXPECT_EQ(options.out, "korivan-out");
    EXPECT_FALSE(options.window);
}

TEST(PlayerOptions, ReadsEveryOptionAndSetting) {
    PlayerOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--title", "t", "--scenario", "s.txt", "--out", "o", "--window", "--scale", "3", "--display",
                       "truecolor", "--fonts", "large", "--wave-devices", "Sound Driver for PC-Speaker",
                       "--wave-devices", "Other", "--video", "no", "--windows-dir", "/w", "--drive", "d=/data",
                       "--answer", "no"},
                      options, error))
        << error;
    EXPECT_EQ(*options.title, "t");
    EXPECT_EQ(*options.scenario, "s.txt");
    EXPECT_EQ(options.out, "o");
    EXPECT_TRUE(options.window);
    EXPECT_EQ(options.scale, 3);
    EXPECT_EQ(*options.settings.display, platform::DisplayMode::TrueColor);
    EXPECT_EQ(*options.settings.fonts, platform::FontSetting::Large);
    EXPECT_EQ(*options.settings.waveDevices, (std::vector<std::string>{"Sound Driver for PC-Speaker", "Other"}));
    EXPECT_FALSE(*options.settings.video);
    EXPECT_EQ(*options.settings.windowsDir, "/w");
    ASSERT_EQ(options.settings.drives.size(), 1u);
    EXPECT_EQ(options.settings.drives[0].first, 'D');
    EXPECT_EQ(options.settings.drives[0].second, "/data");
    EXPECT_EQ(*options.settings.answer, "no");
}

// GNU's conventions: a value after '=' or as the next argument, a long name shortened while it
// stays unambiguous, the title folder as an operand anywhere, and "--" ending the options.
TEST(PlayerOptions, ReadsTheCommandLineByGnuConventions) {
    static const struct {
        std::vector<std::string_view> args;
        const char* title;
        const char* out;
    } cases[] = {
        {{"--title=t", "--out=o"}, "t", "o"},
        {{"--title", "t", "--out", "o"}, "t", "o"},
        {{"--tit=t", "--ou", "o"}, "t", "o"},
        {{"t", "--out=o"}, "t", "o"},
        {{"--out=o", "t"}, "t", "o"},
        {{"--out=o", "--", "--t"}, "--t", "o"},
        {{"--out=a=b", "t"}, "t", "a=b"},
    };
    for (const auto& c : cases) {
        PlayerOptions options;
        std::string error;
        ASSERT_TRUE(Parse(c.args, options, error)) << error;
        ASSERT_TRUE(options.title);
        EXPECT_EQ(*options.title, c.title);
        EXPECT_EQ(options.out, c.out);
    }
}

TEST(PlayerOptions, ReadsTheSameCommandLineTwice) {
    for (int i = 0; i < 2; ++i) {
        PlayerOptions options;
        std::string error;
        ASSERT_TRUE(Parse({"--display=16", "t"}, options, error)) << error;
        EXPECT_EQ(*options.settings.display, platform::DisplayMode::Colors16);
        EXPECT_EQ(*options.title, "t");
    }
}

// The window fits the desktop unless --scale says otherwise; --fullscreen opens it full screen.
TEST(PlayerOptions, WindowOptions) {
    static const struct {
        std::vector<std::string_view> args;
        bool window;
        bool fullScreen;
        std::optional<int> scale;
        bool verbose;
    } cases[] = {
        {{}, false, false, std::nullopt, false},
        {{"--window"}, true, false, std::nullopt, false},
        {{"--fullscreen"}, true, true, std::nullopt, false},
        {{"--window", "--scale=3", "--verbose"}, true, false, 3, true},
        {{"--record", "played.scn"}, true, false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        PlayerOptions options;
        std::string error;
        ASSERT_TRUE(Parse(c.args, options, error)) << error;
        EXPECT_EQ(options.record.has_value(), c.args.size() == 2 && c.args[0] == "--record");
        EXPECT_EQ(options.window, c.window);
        EXPECT_EQ(options.fullScreen, c.fullScreen);
        EXPECT_EQ(options.scale, c.scale);
        EXPECT_EQ(options.verbose, c.verbose);
    }
}

TEST(PlayerOptions, NoneClearsTheWaveDevices) {
    PlayerOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--wave-devices", "A", "--wave-devices", "none"}, options, error));
    EXPECT_TRUE(options.settings.waveDevices->empty());
}

TEST(PlayerOptions, HelpVersionAndRender) {
    PlayerOptions help, version, render;
    std::string error;
    ASSERT_TRUE(Parse({"--scale", "1", "--help"}, help, error));
    EXPECT_EQ(help.action, PlayerAction::Help);
    ASSERT_TRUE(Parse({"--version"}, version, error));
    EXPECT_EQ(version.action, PlayerAction::Version);
    PlayerOptions shortVersion;
    ASSERT_TRUE(Parse({"-V"}, shortVersion, error));
    EXPECT_EQ(shortVersion.action, PlayerAction::Version);
    ASSERT_TRUE(Parse({"render", "pic.gif", "-o", "out.png", "--display", "16"}, render, error)) << error;
    EXPECT_EQ(render.action, PlayerAction::Render);
    EXPECT_EQ(render.picture, "pic.gif");
    EXPECT_EQ(render.renderOut, "out.png");
    EXPECT_EQ(*render.settings.display, platform::DisplayMode::Colors16);
}

TEST(PlayerOptions, HelpNamesEveryOptionAndScenarioCommand) {
    std::string help = player::PlayerHelpText();
    for (const char* word : {"--title", "--scenario", "--out", "--window", "--scale", "--display", "--fonts",
                             "--wave-devices", "--video", "--windows-dir", "--drive", "--answer", "--version", "render",
                             "--strict", "--fullscreen", "--verbose", "--list-routines", "F12", "--record",
                             "rpress", "rrelease", "close", "wait-until MS", "after MS",
                             "second-instance", "secondary", "macro-in", "rclick", "drag", "click-item", "rclick-item",
                             "key NAME", "wait MS", "screenshot", "log NOTE", "quit"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST(PlayerOptions, MistakesAreRefusedWithAMessage) {
    static const struct {
        std::vector<std::string_view> args;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"--bogus=1"}, "unrecognized option '--bogus=1'"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"--title"}, "option '--title' requires an argument"},
        {{"--window=yes"}, "option '--window' doesn't allow an argument"},
        {{"--sc", "2"}, "option '--sc' is ambiguous; possibilities: '--scenario' '--scale'"},
        {{"one", "two"}, "extra operand 'two'"},
        {{"--title", "one", "two"}, "extra operand 'two'"},
        {{"--display=mono"}, "--display takes palette, truecolor or 16"},
        {{"--scale", "4"}, "--scale takes 1, 2 or 3"},
        {{"--display", "mono"}, "--display takes palette, truecolor or 16"},
        {{"--fonts", "huge"}, "--fonts takes standard or large"},
        {{"--video", "maybe"}, "--video takes yes or no"},
        {{"--answer", "cancel"}, "--answer takes yes, no or ok"},
        {{"--record", "r.scn", "--scenario", "s.scn"}, "--record records a person playing; it takes no --scenario"},
        {{"--drive", "C/tmp"}, "--drive takes LETTER=FOLDER"},
        {{"--drive", "1=/tmp"}, "--drive takes LETTER=FOLDER"},
        {{"render"}, "render needs a picture"},
        {{"render", "a.bmp"}, "render needs -o OUT.png"},
        {{"render", "a.bmp", "b.bmp", "-o", "x.png"}, "render: extra operand 'b.bmp'"},
        {{"render", "a.bmp", "-o"}, "option requires an argument -- 'o'"},
    };
    for (const auto& c : cases) {
        PlayerOptions options;
        std::string error;
        EXPECT_FALSE(Parse(c.args, options, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
