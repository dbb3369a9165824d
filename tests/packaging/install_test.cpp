// install_test.cpp: `cmake --install BUILD --prefix DIR --strip` installs the player without
// symbols or debug information, with its demo title beside it, which it finds and plays from
// there; its man page, made from its --help; its desktop entry with the icon painted for it, in
// two sizes; and the licence and the documents.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/png_image.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

class Install : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::CommandOutput run =
            testsupport::RunCommand(testsupport::ShellWord(KORIVAN_CMAKE) + " --install " +
                                    testsupport::ShellWord(KORIVAN_BUILD_DIR) + " --prefix " +
                                    testsupport::ShellWord(m_prefix.string()) + " --strip");
        ASSERT_EQ(run.status, 0) << run.text;
    }

    testsupport::TempFolder m_folder;
    fs::path m_prefix = m_folder / "prefix";
};

TEST_F(Install, ThePlayerIsStrippedAndPlaysTheDemoTitleBesideIt) {
    fs::path player = m_prefix / "bin/korivan-player";
    testsupport::CommandOutput sections = testsupport::RunCommand("readelf -S " + testsupport::ShellWord(player.string()));
    ASSERT_EQ(sections.status, 0) << sections.text;
    EXPECT_EQ(sections.text.find(".symtab"), std::string::npos);
    EXPECT_EQ(sections.text.find(".debug_"), std::string::npos);

    fs::path scenario = m_folder.Write("quit.scn", "start\nquit\n");
    testsupport::CommandOutput run = testsupport::RunCommand(
        testsupport::ShellWord(player.string()) + " --scenario " + testsupport::ShellWord(scenario.string()) +
        " --out " + testsupport::ShellWord((m_folder / "out").string()));
    EXPECT_EQ(run.status, 0) << run.text;
    std::string title = (m_prefix / "share/korivan/titles/starvale-demo").string();
    EXPECT_NE(run.text.find("ran " + title + " with"), std::string::npos) << run.text;
}

TEST_F(Install, BringsTheManPageTheDesktopEntryItsIconsAndTheDocuments) {
    struct Expected {
        const char* file;
        const char* holding;
    };
    const Expected files[] = {
        {"share/korivan/titles/starvale-demo/TITLE.KVT", "[title]"},
        {"share/korivan/titles/starvale-demo/tour.scn", "start"},
        {"share/man/man1/korivan-player.1", ".TH KORIVAN-PLAYER \"1\""},
        {"share/man/man1/korivan-player.1", "\\-\\-scenario"},
        {"share/applications/korivan-player.desktop", "\nExec=korivan-player --window\n"},
        {"share/applications/korivan-player.desktop", "\nIcon=korivan-player\n"},
        {"share/doc/korivan/LICENSE", "Copyright (c) 2026 The KORIVAN developers"},
        {"share/doc/korivan/README.md", "# KORIVAN"},
        {"share/doc/korivan/docs/panels.md", "# Panels: a reference for title makers"},
    };
    for (const Expected& expected : files) {
        EXPECT_NE(ReadWhole(m_prefix / expected.file).find(expected.holding), std::string::npos)
            << expected.file << " should hold " << expected.holding;
    }

    // A night sky: dark blue at the top, darker hills at the foot.
    for (int size : {48, 256}) {
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        SCOPED_TRACE(name);
        testsupport::RgbImage icon;
        ASSERT_TRUE(testsupport::ReadPngAsRgb(m_prefix / "share/icons/hicolor" / name / "apps/korivan-player.png", icon));
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
        const std::uint8_t* top = &icon.rgb[0];
        EXPECT_GT(top[2], top[0] + 16);
        EXPECT_LT(top[0] + top[1] + top[2], 3 * 96);
        const std::uint8_t* foot = &icon.rgb[3 * (static_cast<std::size_t>(size) * (size - 1))];
        EXPECT_LT(foot[0] + foot[1] + foot[2], top[0] + top[1] + top[2] + 3 * 16);
    }
}

}  // namespace
