// panel_reference_test.cpp: the title makers' page docs/panels.md is what tools/panel_reference
// writes from the library's resource script, so it cannot fall behind the library; and the tool
// writes a template's size, controls and numbers in pixels, with the comment above it as what it
// is for, between the page's marker lines only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are, so a changed line end counts as a difference too. A
// file that cannot be opened reads as an empty string, not as an error.
std::string ReadWhole(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// The first line where the two texts part, for a message shorter than both pages.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // Ends at the first index where the texts differ, or at the length of the shorter one when it
    // is the start of the other.
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    // The search for the line's start begins one before the difference, so that a difference at a
    // newline shows the line it ends. With "x\nab" and "x\nac", at is 3, the newline found is at 1
    // and start is 2, which gives "ab" and "ac".
    std::size_t start = a.rfind('\n', at == 0 ? 0 : at - 1);
    start = start == std::string::npos ? 0 : start + 1;
    // The texts agree up to the difference, so one start serves both. On a last line without a
    // newline, find gives npos and substr stops at the end of the text.
    return "committed: " + a.substr(start, a.find('\n', at) - start) + "\nwritten:   " +
           b.substr(start, b.find('\n', at) - start);
}

// The page is an input here: it supplies the handwritten text around the markers, and the result
// goes to the path after -o.
testsupport::CommandOutput RunTool(const fs::path& script, const fs::path& page, const fs::path& out) {
    return testsupport::RunCommand(testsupport::ShellWord(KORIVAN_PANEL_REFERENCE) + " " +
                                   testsupport::ShellWord(script.string()) + " " + testsupport::ShellWord(page.string()) +
                                   " -o " + testsupport::ShellWord(out.string()));
}

// The text before and after the markers has to survive a run, while the stale line between them
// has to go.
constexpr const char* MARKED_PAGE =
    "# Panels\n\nBy hand.\n\n"
    "<!-- Written by tools/panel_reference from korivan/resources/korivan.rc: change the script, not what follows. -->\n"
    "stale lines\n"
    "<!-- End of what tools/panel_reference writes. -->\n\nBy hand again.\n";

TEST(PanelReference, TheCommittedPageIsWhatTheToolWritesFromTheLibrarysScript) {
    // The tool is not run here: the test compares two files that must exist already, so the
    // written page has to be built before the test starts.
    std::string committed = ReadWhole(KORIVAN_PANEL_SOURCE_PAGE);
    std::string written = ReadWhole(KORIVAN_PANEL_PAGE);
    // Two unreadable files would both read as empty and compare equal, so the written page must
    // hold something first.
    ASSERT_FALSE(written.empty());
    // Comparing to a bool keeps the test library from printing both pages in full; the message
    // shows the one line that matters.
    EXPECT_TRUE(committed == written)
        << "docs/panels.md is not what tools/panel_reference writes; refresh it with "
           "`cmake --build --preset debug --target update_panel_reference`\n"
        << FirstDifference(committed, written);
}

TEST(PanelReference, WritesEachTemplatesControlsInPixelsBetweenTheMarkersOnly) {
    testsupport::TempFolder folder;
    // A width of 40 units gives 40 * 7 / 4 = 70 pixels and a height of 16 gives 16 * 13 / 8 = 26;
    // a 20 x 8 control gives 35 x 13. Template 1004 is paired with descriptor 404 as panel 4, and
    // the descriptor's 1, 2, 3 come back as the panel colour. Template 1100 has no descriptor, so
    // it is listed by its template number.
    fs::path script = folder.Write("small.rc",
                                   "// Panel 4: a button and a hot spot.\n"
                                   "1004 DIALOG 0, 0, 40, 16\n"
                                   "STYLE WS_POPUP\n"
                                   "FONT 8, \"MS Sans Serif\"\n"
                                   "BEGIN\n"
                                   "    CONTROL \"\", 256, \"KRV_ODBtn\", WS_CHILD | BS_OWNERDRAW, 0, 0, 20, 8\n"
                                   "    CONTROL \"\", 296, STATIC, WS_CHILD | SS_USERITEM, 20, 8, 20, 8\n"
                                   "END\n"
                                   "404 RCDATA BEGIN 70, 26, -1, 1, 2, 3, -2, 1 END\n"
                                   "// Not about the bar: a blank line comes between.\n"
                                   "\n"
                                   "1100 DIALOG 0, 0, 40, 8\n"
                                   "STYLE WS_POPUP\n"
                                   "FONT 8, \"MS Sans Serif\"\n"
                                   "BEGIN\n"
                                   "END\n");
    fs::path page = folder.Write("page.md", MARKED_PAGE);
    testsupport::CommandOutput run = RunTool(script, page, folder / "out.md");
    ASSERT_EQ(run.status, 0) << run.text;
    std::string out = ReadWhole(folder / "out.md");

    // 7 x 13 pixels for 4 x 8 dialog units at the standard font setting.
    for (const char* line : {
             "# Panels\n\nBy hand.\n\n<!-- Written by",
             "| 4 | 70 x 26 | 1 | 1 | A button and a hot spot. |\n",
             "| template 1100 | 70 x 13 | 0 | 0 |  |\n",
             "### Panel 4\n\nA button and a hot spot.\n\nTemplate 1004, descriptor 404: 70 x 26 pixels",
             "background: the panel colour 1, 2, 3; it covers the whole screen.\n",
             "| button | 256 | 0 | 0, 0 | 35 x 13 |\n",
             "| hot spot | 296 | 0 | 35, 13 | 35 x 13 |\n",
             "### Template 1100\n\nTemplate 1100: 70 x 13 pixels (40 x 8 dialog units).\n",
             "units).\n\n<!-- End of what tools/panel_reference writes. -->\n\nBy hand again.\n",
         })
        EXPECT_NE(out.find(line), std::string::npos) << line << "\nin:\n" << out;
    // Finding the new lines is not enough, as they could have been added beside the old ones.
    EXPECT_EQ(out.find("stale lines"), std::string::npos);
}

TEST(PanelReference, APageWithoutItsMarkersIsRefused) {
    testsupport::TempFolder folder;
    // An empty script compiles to nothing that could be refused, which leaves the page as the
    // cause of the failure.
    fs::path script = folder.Write("empty.rc", "");
    fs::path page = folder.Write("page.md", "# Panels\n\nNo markers.\n");
    testsupport::CommandOutput run = RunTool(script, page, folder / "out.md");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.text.find("page.md:0: the page needs the two marker lines"), std::string::npos) << run.text;
}

}  // namespace
