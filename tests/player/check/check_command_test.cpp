// check_command_test.cpp: `korivan-player check` as a person runs it: against an earlier run's
// folder with one pixel and one event changed, the tolerances and ignored fields that let such
// changes through or not, screenshots missing on either side, and the mistakes it refuses before
// running. A short scenario of the test's own keeps each run quick; the golden tour has its own
// test (golden_tour_test.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/png_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/png_image.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::CommandOutput;
using testsupport::ShellWord;

// Two pages, one screenshot each: the welcome page, then the stars.
constexpr const char* SCENARIO =
    "start\n"
    "wait 500\n"
    "screenshot welcome.png\n"
    "macro JumpId(`stars')\n"
    "wait 300\n"
    "screenshot stars.png\n"
    "quit\n";

using testsupport::ReadFile;

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

bool WritePng(const fs::path& path, const testsupport::RgbImage& image) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file != nullptr && platform::gdi::WriteRgbPng(file, image.width, image.height, image.rgb);
    if (file != nullptr) std::fclose(file);
    return ok;
}

// Moves the red of pixel (x, y) by `step` (up, or down where it would pass 255).
testsupport::RgbImage ChangePixel(const fs::path& png, int x, int y, int step) {
    testsupport::RgbImage image;
    EXPECT_TRUE(testsupport::ReadPngAsRgb(png, image)) << png;
    std::uint8_t& red = image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
    red = static_cast<std::uint8_t>(red + step <= 255 ? red + step : red - step);
    EXPECT_TRUE(WritePng(png, image));
    return image;
}

// Replaces the first `from` in the log's line `line` (1-based) with `to`; answers that line.
std::string ChangeEvent(const fs::path& log, std::size_t line, const std::string& from, const std::string& to) {
    std::vector<std::string> lines = Lines(ReadFile(log));
    std::string& text = lines.at(line - 1);
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << text;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    std::string joined;
    for (const std::string& each : lines) joined += each + "\n";
    WriteFile(log, joined);
    return text;
}

// The line of the log holding `part`, 1-based; 0 when none does.
std::size_t LineHolding(const fs::path& log, const std::string& part) {
    std::vector<std::string> lines = Lines(ReadFile(log));
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) return i + 1;
    return 0;
}

class CheckCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder.Write("two-pages.scn", SCENARIO);
        CommandOutput run = Player("--scenario=two-pages.scn --out=expected");
        ASSERT_EQ(run.status, 0) << run.text;
    }

    // The player, run in the test's folder (drive C:), with `arguments`.
    CommandOutput Player(const std::string& arguments) const {
        return testsupport::RunCommand("cd " + ShellWord(m_folder.Path().string()) + " && " + KORIVAN_PLAYER + " " +
                                       arguments);
    }
    CommandOutput Check(const std::string& arguments) const {
        return Player("check --scenario=two-pages.scn --expect=expected --out=checked " + arguments);
    }

    testsupport::TempFolder m_folder;
};

TEST_F(CheckCommand, MatchesTheRunItWasMadeFrom) {
    CommandOutput check = Check("");
    EXPECT_EQ(check.status, 0) << check.text;
    EXPECT_EQ(check.text, "korivan-player check: everything matches: 2 screenshots and " +
                              std::to_string(Lines(ReadFile(m_folder / "expected/events.jsonl")).size()) +
                              " events; the report is checked/report.html\n");
    EXPECT_NE(ReadFile(m_folder / "checked/report.html").find("Check: everything matches"), std::string::npos);
}

// One pixel of one screenshot moved by 10 in red, one event's text changed (with characters HTML
// gives meaning to) and another event's time: each said on a line of its own, and the report
// shows them.
TEST_F(CheckCommand, SaysEachDifferenceOnALineAndReportsIt) {
    ChangePixel(m_folder / "expected/stars.png", 100, 50, 10);
    const fs::path log = m_folder / "expected/events.jsonl";
    std::size_t topic = LineHolding(log, "\"ev\":\"topic\",\"name\":\"stars\"");
    ASSERT_NE(topic, 0u);
    std::string wasTopic = ChangeEvent(log, topic, "\"name\":\"stars\"", "\"name\":\"<b>stars & co</b>\"");
    std::size_t held = Lines(ReadFile(log)).size() - 1;  // the last line, `held`
    std::string wasHeld = ChangeEvent(log, held, "\"t\":", "\"t\":1");

    CommandOutput check = Check("");
    EXPECT_EQ(check.status, 1) << check.text;
    std::vector<std::string> lines = Lines(check.text);
    ASSERT_EQ(lines.size(), 4u) << check.text;
    EXPECT_EQ(lines[0], "stars.png: 1 pixel changed (the first at 100, 50; a channel moved by up to 10)");
    EXPECT_EQ(
        lines[1].rfind("events.jsonl:" + std::to_string(topic) + ": expected " + wasTopic + " ; the run logged {", 0),
        0u)
        << lines[1];
    EXPECT_EQ(
        lines[2].rfind("events.jsonl:" + std::to_string(held) + ": expected " + wasHeld + " ; the run logged {", 0), 0u)
        << lines[2];
    EXPECT_EQ(lines[3], "korivan-player check: 3 differences; the report is checked/report.html");

    std::string report = ReadFile(m_folder / "checked/report.html");
    EXPECT_NE(report.find("Check: 3 differences"), std::string::npos);
    EXPECT_NE(report.find("&lt;b&gt;stars &amp; co&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(report.find("<b>stars"), std::string::npos) << "text from the log must not become markup";
    EXPECT_EQ(report.find("<script"), std::string::npos);
    for (const char* link : {"src=\"expected/stars.png\"", "src=\"stars.png\"", "src=\"difference/stars.png\"",
                             "src=\"expected/welcome.png\"", "src=\"difference/welcome.png\""})
        EXPECT_NE(report.find(link), std::string::npos) << link;

    // The copies make the folder whole; the difference picture marks the pixel, dims the rest.
    EXPECT_EQ(ReadFile(m_folder / "checked/expected/stars.png"), ReadFile(m_folder / "expected/stars.png"));
    EXPECT_EQ(ReadFile(m_folder / "checked/expected/events.jsonl"), ReadFile(log));
    testsupport::RgbImage actual, difference;
    ASSERT_TRUE(testsupport::ReadPngAsRgb(m_folder / "checked/stars.png", actual));
    ASSERT_TRUE(testsupport::ReadPngAsRgb(m_folder / "checked/difference/stars.png", difference));
    ASSERT_EQ(difference.rgb.size(), actual.rgb.size());
    for (std::size_t i = 0; i < actual.rgb.size(); ++i) {
        std::size_t pixel = i / 3;
        bool marked = pixel == 50u * static_cast<std::size_t>(actual.width) + 100u;
        const std::uint8_t magenta[3] = {255, 0, 255};
        ASSERT_EQ(difference.rgb[i], marked ? magenta[i % 3] : actual.rgb[i] / 3) << "pixel " << pixel;
    }
}

// One pixel moved by 10 in red and one event's name changed; what each setting lets through.
TEST_F(CheckCommand, TolerancesAndIgnoredFields) {
    ChangePixel(m_folder / "expected/welcome.png", 3, 4, 10);
    const fs::path log = m_folder / "expected/events.jsonl";
    std::size_t topic = LineHolding(log, "\"ev\":\"topic\",\"name\":\"stars\"");
    ASSERT_NE(topic, 0u);
    ChangeEvent(log, topic, "\"name\":\"stars\"", "\"name\":\"planets\"");
    const std::string pixel = "welcome.png: 1 pixel changed (the first at 3, 4; a channel moved by up to 10)";
    const std::string event = "events.jsonl:" + std::to_string(topic) + ": expected ";
    const struct {
        const char* name;
        const char* arguments;
        int status;
        std::vector<std::string> starts;  // the difference lines begin so, in order
    } cases[] = {
        {"nothing tolerated", "", 1, {pixel, event}},
        {"a channel tolerance below the step", "--tolerance-channel=9 --ignore-field=name", 1, {pixel}},
        {"a channel tolerance of the step", "--tolerance-channel=10 --ignore-field=name", 0, {}},
        {"the largest channel tolerance", "--tolerance-channel=255 --ignore-field=name", 0, {}},
        {"one pixel tolerated", "--tolerance-pixels=1", 1, {event}},
        {"the time ignored is not the name", "--tolerance-pixels=1 --ignore-field=t", 1, {event}},
        {"the name ignored among others", "--tolerance-pixels=1 --ignore-field=t --ignore-field=name", 0, {}},
        {"a field no event has", "--tolerance-pixels=1 --ignore-field=nosuch", 1, {event}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        CommandOutput check = Check(row.arguments);
        EXPECT_EQ(check.status, row.status) << check.text;
        std::vector<std::string> lines = Lines(check.text);
        ASSERT_EQ(lines.size(), row.starts.size() + 1) << check.text;
        for (std::size_t i = 0; i < row.starts.size(); ++i) EXPECT_EQ(lines[i].rfind(row.starts[i], 0), 0u) << lines[i];
    }
}

TEST_F(CheckCommand, AScreenshotMissingOnEitherSideIsADifference) {
    fs::rename(m_folder / "expected/welcome.png", m_folder / "expected/not-taken.png");
    CommandOutput check = Check("");
    EXPECT_EQ(check.status, 1) << check.text;
    EXPECT_EQ(check.text,
              "welcome.png: the run took it, but none of that name is expected\n"
              "not-taken.png: expected, but the run took no such screenshot\n"
              "korivan-player check: 2 differences; the report is checked/report.html\n");
    std::string report = ReadFile(m_folder / "checked/report.html");
    EXPECT_NE(report.find("no such picture expected"), std::string::npos);
    EXPECT_NE(report.find("the run took no such picture"), std::string::npos);
    EXPECT_NE(report.find("src=\"expected/not-taken.png\""), std::string::npos);
}

// A link in the expected folder is passed over, never read through: its picture is not expected.
TEST_F(CheckCommand, ALinkAmongTheExpectedScreenshotsIsNotOne) {
    fs::rename(m_folder / "expected/stars.png", m_folder / "stars-elsewhere.png");
    m_folder.Link("expected/stars.png", m_folder / "stars-elsewhere.png");
    CommandOutput check = Check("");
    EXPECT_EQ(check.status, 1) << check.text;
    EXPECT_EQ(check.text,
              "stars.png: the run took it, but none of that name is expected\n"
              "korivan-player check: 1 difference; the report is checked/report.html\n");
    EXPECT_FALSE(fs::exists(m_folder / "checked/expected/stars.png"));
}

// Screenshots that are there but cannot be laid over each other: said why, compared no further.
TEST_F(CheckCommand, AScreenshotThatCannotBeComparedIsSaidWhy) {
    WriteFile(m_folder / "expected/welcome.png", "not a picture");
    testsupport::RgbImage small{4, 3, std::vector<std::uint8_t>(4 * 3 * 3, 200)};
    ASSERT_TRUE(WritePng(m_folder / "expected/stars.png", small));
    CommandOutput check = Check("");
    EXPECT_EQ(check.status, 1) << check.text;
    EXPECT_EQ(check.text,
              "welcome.png: the expected picture cannot be read: not a PNG file\n"
              "stars.png: 4 x 3 expected, the run's is 640 x 480\n"
              "korivan-player check: 2 differences; the report is checked/report.html\n");
    EXPECT_FALSE(fs::exists(m_folder / "checked/difference/stars.png"));
    EXPECT_TRUE(fs::exists(m_folder / "checked/expected/stars.png"));
}

// A run that stops part way is still compared as far as it went, and fails the check.
TEST_F(CheckCommand, ARunThatStopsPartWayIsComparedAsFarAsItWent) {
    m_folder.Write("stops.scn",
                   "start\nwait 500\nscreenshot welcome.png\nclick-item 1999 1\nscreenshot stars.png\nquit\n");
    CommandOutput check = Player("check --scenario=stops.scn --expect=expected --out=checked");
    EXPECT_EQ(check.status, 1) << check.text;
    std::vector<std::string> lines = Lines(check.text);
    ASSERT_GE(lines.size(), 4u) << check.text;
    EXPECT_EQ(lines[0].rfind("korivan-player: stops.scn:4: ", 0), 0u) << lines[0];  // said by the run, on stderr
    EXPECT_EQ(lines[1], "the run stopped before its end: " + lines[0].substr(std::string("korivan-player: ").size()));
    EXPECT_EQ(lines[2], "stars.png: expected, but the run took no such screenshot");
    EXPECT_EQ(lines[3].rfind("events.jsonl:", 0), 0u) << lines[3];
    EXPECT_EQ(check.text.find("welcome.png"), std::string::npos) << "the screenshot taken matches";
}

// The report keeps its own files beside the run's: a screenshot of the run's among them is refused,
// never written over.
TEST_F(CheckCommand, AScreenshotWhereTheReportKeepsItsFilesIsRefused) {
    m_folder.Write("clash.scn", "start\nwait 500\nscreenshot expected/welcome.png\nquit\n");
    CommandOutput check = Player("check --scenario=clash.scn --expect=expected --out=checked");
    EXPECT_EQ(check.status, 1) << check.text;
    EXPECT_EQ(check.text,
              "korivan-player: check: cannot write the report: the run's screenshot expected/welcome.png stands "
              "where the report keeps its own files (expected/, difference/, report.html); give it another "
              "name\n");
    EXPECT_FALSE(fs::exists(m_folder / "checked/report.html"));
}

// What a check refuses before it runs, with status 2 and the reason; nothing is written.
TEST_F(CheckCommand, RefusesMistakesBeforeRunning) {
    m_folder.MakeFolder("no-log");
    m_folder.Link("linked-log/events.jsonl", m_folder / "expected/events.jsonl");  // a secret, for all it knows
    const struct {
        const char* name;
        const char* arguments;
        const char* says;
    } cases[] = {
        {"no expected folder given", "check", "korivan-player: check needs the folder to compare with"},
        {"a folder that is not there", "check --expect=nowhere",
         "korivan-player: check: --expect nowhere: no such folder"},
        {"a folder with no log", "check --expect=no-log",
         "korivan-player: check: --expect no-log: no event log to compare with (no-log/events.jsonl: No such file"},
        {"a log that is a link", "check --expect=linked-log",
         "korivan-player: check: --expect linked-log: no event log to compare with (linked-log/events.jsonl: it is a "
         "symbolic link)"},
        {"the output folder is the expected one", "check --expect=expected --out=expected/",
         "korivan-player: check: --out expected/ is the expected folder expected or lies inside it"},
        {"the output folder inside the expected one", "check --expect=expected --out=expected/sub",
         "korivan-player: check: --out expected/sub is the expected folder"},
        {"a channel tolerance past 255", "check --expect=expected --tolerance-channel=256",
         "korivan-player: --tolerance-channel takes a number 0..255, not '256'"},
        {"a negative pixel tolerance", "check --expect=expected --tolerance-pixels=-1",
         "korivan-player: --tolerance-pixels takes a number 0..4294967295, not '-1'"},
        {"an empty field name",
         "check --expect=expected --ignore-field=", "korivan-player: --ignore-field takes the name"},
        {"an operand", "check --expect=expected title", "korivan-player: check: extra operand 'title'"},
        {"a run's option check does not take", "check --expect=expected --strict",
         "korivan-player: unrecognized option '--strict'"},
        {"a scenario that is not there", "check --expect=expected --scenario=nosuch.scn",
         "korivan-player: cannot read the scenario nosuch.scn"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::string arguments = row.arguments;
        if (arguments.find("--out=") == std::string::npos) arguments += " --out=refused";
        CommandOutput check = Player(arguments);
        EXPECT_EQ(check.status, 2) << check.text;
        EXPECT_EQ(check.text.rfind(row.says, 0), 0u) << check.text;
        EXPECT_FALSE(fs::exists(m_folder / "refused/report.html"));
        EXPECT_FALSE(fs::exists(m_folder / "expected/sub"));
    }
}

}  // namespace
