// first_title_test.cpp: the small title in tests/data/titles/first-title, written from the panel
// reference docs/panels.md alone, runs through the player as a person runs it: its panels are made
// from the templates the page names, nothing is refused, and the screenshots show the card and the
// picture where the page puts them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/png_image.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream stream(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The value of a field of a log line ("template":1005 -> "1005", "name":"home" -> "\"home\"").
std::string Field(const std::string& line, const std::string& name) {
    std::string key = "\"" + name + "\":";
    std::size_t at = line.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    return line.substr(at, line.find_first_of(",}", at) - at);
}

std::uint32_t Pixel(const testsupport::RgbImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgb[3 * (static_cast<std::size_t>(y) * image.width + x)];
    return (p[0] << 16) | (p[1] << 8) | p[2];
}

TEST(FirstTitle, RunsThroughThePlayerShowingThePanelsThePanelReferenceDescribes) {
    const fs::path title = fs::path(KORIVAN_TEST_DATA) / "titles" / "first-title";
    testsupport::TempFolder folder;
    const fs::path out = folder / "out";
    testsupport::CommandOutput run = testsupport::RunCommand(
        testsupport::ShellWord(KORIVAN_PLAYER) + " --title " + testsupport::ShellWord(title.string()) +
        " --scenario " + testsupport::ShellWord((title / "first.scn").string()) + " --out " +
        testsupport::ShellWord(out.string()));
    ASSERT_EQ(run.status, 0) << run.text;

    std::vector<std::string> panels, topics, errors;
    for (const std::string& line : ReadLines(out / "events.jsonl")) {
        if (Field(line, "ev") == "\"error\"") errors.push_back(line);
        if (Field(line, "ev") == "\"topic\"") topics.push_back(Field(line, "name"));
        if (Field(line, "op") == "\"create\"" && Field(line, "template") != "null") panels.push_back(Field(line, "template"));
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(topics, (std::vector<std::string>{"\"home\"", "\"sky\"", "\"home\""}));
    EXPECT_EQ(panels, (std::vector<std::string>{"1005", "1028", "1005"}));

    // The card (panel 5, 254 x 156, at (100, 100) of the client area, which starts at (1, 20)) shows
    // its panel colour right of its 252-pixel buttons; the picture is centred on a black screen.
    struct Case {
        const char* screenshot;
        int x, y;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {"home.png", 600, 400, 0x000080},      {"home.png", 353, 200, 0x656565},
        {"sky.png", 0, 0, 0x000000},           {"sky.png", 288, 208, 0x10133E},
        {"back-home.png", 353, 200, 0x656565}, {"back-home.png", 600, 400, 0x000080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screenshot) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        testsupport::RgbImage image;
        ASSERT_TRUE(testsupport::ReadPngAsRgb(out / c.screenshot, image));
        EXPECT_EQ(Pixel(image, c.x, c.y), c.rgb);
    }
}

}  // namespace
