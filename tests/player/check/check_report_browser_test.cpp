// check_report_browser_test.cpp: the check's report.html as a person opens it, in headless
// Chromium (Debian's chromium, which tools/install-deps installs for tests): it loads with no
// console message and no file it asks for missing, and it shows the expected, actual and
// difference pictures side by side, found pixel for pixel in a screenshot of the page. Where
// chromium is not installed the tests skip, saying so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/png_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/png_image.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RgbImage;
using testsupport::ShellWord;

fs::path FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        fs::path candidate = fs::path(folder) / program;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

using testsupport::ReadFile;

std::string PercentDecoded(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

struct PageView {
    int status = -1;
    RgbImage screenshot;
    std::vector<fs::path> filesAsked;   // every file: URL the page loaded, or tried to
    std::vector<std::string> problems;  // console messages, failed loads, files asked for that are not there
};

// `page` opened in headless Chromium with a fresh profile, nothing but the page's own files
// reachable, the window `width` x `height` at one screen pixel a CSS pixel.
PageView OpenInChromium(const fs::path& chromium, const fs::path& page, int width, int height) {
    testsupport::TempFolder profile;
    const fs::path shot = profile / "page.png", log = profile / "chromium.log";
    std::string command = "timeout 120 " + ShellWord(chromium.string()) +
                          " --headless --disable-gpu --no-first-run --disable-background-networking"
                          " --disable-component-update --disable-sync --disable-quic --user-data-dir=" +
                          ShellWord((profile / "profile").string()) +
                          " --enable-logging=stderr --vmodule=file_url_loader_factory=1 --force-device-scale-factor=1" +
                          (geteuid() == 0 ? " --no-sandbox" : "") + " --window-size=" + std::to_string(width) + "," +
                          std::to_string(height) + " --screenshot=" + ShellWord(shot.string()) + " " +
                          ShellWord("file://" + page.string()) + " > /dev/null 2> " + ShellWord(log.string());
    PageView view;
    int raw = std::system(command.c_str());
    view.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream lines(ReadFile(log));
    const std::string asked = "FileURLLoader::Start: file://";
    for (std::string line; std::getline(lines, line);) {
        if (std::size_t at = line.find(asked); at != std::string::npos) {
            fs::path file = PercentDecoded(line.substr(at + asked.size()));
            view.filesAsked.push_back(file);
            if (!fs::is_regular_file(file))
                view.problems.push_back("asked for a file that is not there: " + file.string());
        }
        if (line.find(":CONSOLE") != std::string::npos || line.find("net::ERR_") != std::string::npos ||
            line.find("Failed to load") != std::string::npos)
            view.problems.push_back(line);
    }
    if (!testsupport::ReadPngAsRgb(shot, view.screenshot)) view.problems.push_back("no screenshot of the page");
    return view;
}

bool Asked(const PageView& view, const fs::path& file) {
    for (const fs::path& each : view.filesAsked)
        if (each.lexically_normal() == file.lexically_normal()) return true;
    return false;
}

RgbImage Patch(const RgbImage& image, int left, int top, int width, int height) {
    RgbImage patch{width, height, {}};
    for (int y = top; y < top + height; ++y) {
        auto row = image.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * image.width + left) * 3;
        patch.rgb.insert(patch.rgb.end(), row, row + width * 3);
    }
    return patch;
}

// Where `patch` stands in `image`, pixel for pixel, as (x, y) of its top left; every place.
std::vector<std::pair<int, int>> PlacesOf(const RgbImage& patch, const RgbImage& image) {
    std::vector<std::pair<int, int>> places;
    auto pixel = [](const RgbImage& of, int x, int y) {
        return of.rgb.data() + (static_cast<std::size_t>(y) * of.width + x) * 3;
    };
    for (int y = 0; y + patch.height <= image.height; ++y) {
        for (int x = 0; x + patch.width <= image.width; ++x) {
            bool same = true;
            for (int py = 0; same && py < patch.height; ++py)
                same = std::equal(pixel(patch, 0, py), pixel(patch, 0, py) + patch.width * 3, pixel(image, x, y + py));
            if (same) places.emplace_back(x, y);
        }
    }
    return places;
}

constexpr int PATCH_WIDTH = 17, PATCH_HEIGHT = 7;

RgbImage PatchAround(const RgbImage& image, int x, int y) {
    return Patch(image, x - PATCH_WIDTH / 2, y - PATCH_HEIGHT / 2, PATCH_WIDTH, PATCH_HEIGHT);
}

// A pixel of `image` whose neighbourhood stands nowhere else in it, so that a search finds it
// once; the first such on a coarse grid, below the caption bar that every page shares.
std::pair<int, int> DistinctPixel(const RgbImage& image) {
    for (int y = 40; y + PATCH_HEIGHT < image.height; y += 13) {
        for (int x = PATCH_WIDTH; x + PATCH_WIDTH < image.width; x += 29) {
            if (PlacesOf(PatchAround(image, x, y), image).size() == 1) return {x, y};
        }
    }
    return {-1, -1};
}

class CheckReportInBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        m_chromium = FindOnPath("chromium");
        if (m_chromium.empty())
            GTEST_SKIP() << "chromium is not installed (Debian's chromium; tools/install-deps installs it)";
    }
    fs::path m_chromium;
};

// The detector itself: a page that asks for a missing picture and says something on the console
// is caught on both counts, so a clean report below is clean for a reason.
TEST_F(CheckReportInBrowser, APageWithAMissingPictureOrAConsoleMessageIsCaught) {
    testsupport::TempFolder folder;
    fs::path page =
        folder.Write("broken.html",
                     "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>t</title></head><body>"
                     "<img src=\"missing.png\" alt=\"\"><script>console.error('said')</script></body></html>");
    PageView view = OpenInChromium(m_chromium, page, 400, 300);
    EXPECT_EQ(view.status, 0);
    EXPECT_EQ(view.problems.size(), 2u) << ::testing::PrintToString(view.problems);
    for (const char* said : {"not there: ", "\"said\""}) {
        bool caught = false;
        for (const std::string& problem : view.problems) caught = caught || problem.find(said) != std::string::npos;
        EXPECT_TRUE(caught) << said << " in " << ::testing::PrintToString(view.problems);
    }
}

// A failing check's report over the golden tour, its first screenshot changed by one pixel:
// the page loads clean, and shows the pixel in the expected picture, not in the run's, and marked
// in the difference picture, the three side by side.
TEST_F(CheckReportInBrowser, AFailingReportLoadsCleanAndShowsThePictures) {
    testsupport::TempFolder folder;
    fs::copy(fs::path(KORIVAN_TEST_DATA) / ".." / "golden", folder / "expected", fs::copy_options::recursive);
    RgbImage opening;
    ASSERT_TRUE(testsupport::ReadPngAsRgb(folder / "expected/opening.png", opening));
    const auto [x, y] = DistinctPixel(opening);
    ASSERT_GE(x, 0);
    std::uint8_t& red = opening.rgb[(static_cast<std::size_t>(y) * opening.width + x) * 3];
    red = static_cast<std::uint8_t>(red ^ 0x80);
    std::FILE* file = std::fopen((folder / "expected/opening.png").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(platform::gdi::WriteRgbPng(file, opening.width, opening.height, opening.rgb));
    std::fclose(file);

    testsupport::CommandOutput check = testsupport::RunCommand(
        "cd " + ShellWord(folder.Path().string()) + " && " + KORIVAN_PLAYER + " check --expect=expected --out=checked");
    ASSERT_EQ(check.status, 1) << check.text;
    ASSERT_EQ(
        check.text.rfind(
            "opening.png: 1 pixel changed (the first at " + std::to_string(x) + ", " + std::to_string(y) + ";", 0),
        0u)
        << check.text;

    const fs::path checked = folder / "checked";
    PageView view = OpenInChromium(m_chromium, checked / "report.html", 2100, 1000);
    EXPECT_EQ(view.status, 0);
    EXPECT_TRUE(view.problems.empty()) << ::testing::PrintToString(view.problems);
    for (const char* picture : {"expected/opening.png", "opening.png", "difference/opening.png", "expected/stars.png"})
        EXPECT_TRUE(Asked(view, checked / picture)) << picture;
    for (const fs::path& asked : view.filesAsked) {
        EXPECT_EQ(asked.lexically_normal().string().rfind(checked.string(), 0), 0u)
            << asked << " is outside the folder";
    }

    // Around the changed pixel, each picture once, in a row: expected, the run's, the difference.
    std::vector<std::pair<int, int>> found;
    for (const char* picture : {"expected/opening.png", "opening.png", "difference/opening.png"}) {
        SCOPED_TRACE(picture);
        RgbImage source;
        ASSERT_TRUE(testsupport::ReadPngAsRgb(checked / picture, source));
        std::vector<std::pair<int, int>> places = PlacesOf(PatchAround(source, x, y), view.screenshot);
        ASSERT_EQ(places.size(), 1u);
        found.push_back(places[0]);
    }
    EXPECT_LT(found[0].first, found[1].first);
    EXPECT_LT(found[1].first, found[2].first);
    EXPECT_EQ(found[0].second, found[1].second);
    EXPECT_EQ(found[1].second, found[2].second);
}

}  // namespace
