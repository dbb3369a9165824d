// title_parser_test.cpp: the title file's text: everything a title can say, read back; and the
// mistakes a person writing one makes, each refused with its line and a reason.
#include "viewer/title/title_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace viewer {
namespace {

constexpr const char* FILE_NAME = "C:\\T\\TITLE.KVT";

TEST(TitleParser, ReadsEverySection) {
    const std::string text =
        "# comment\r\n"
        "[title]\r\n"
        "caption = Vellum & Quill StarVALE Demo\r\n"
        "start = Intro\r\n"
        "\r\n"
        "[config]\r\n"
        "RegisterRoutine(\"KORIVAN\", \"CP\", \"u=Uiiii\")\r\n"
        "  RegisterRoutine(`KORIVAN', `SP', `u=Ui')  \r\n"
        "[window Gallery]\n"
        "position = -10, 20\n"
        "size = 320, 240\n"
        "caption = The Gallery\n"
        "[topic Intro]\n"
        "CP(hwndContext, 7, 0, 0, 1): SP(hwndContext, 7)\n"
        "JumpId(`gallery')\n"
        "[TOPIC gallery]\n";
    Title title;
    TitleError error;
    ASSERT_TRUE(ParseTitle(text, FILE_NAME, title, error)) << error.Text();
    EXPECT_EQ(title.caption, "Vellum & Quill StarVALE Demo");
    EXPECT_EQ(title.startTopic, "Intro");
    ASSERT_EQ(title.config.size(), 2u);
    EXPECT_EQ(title.config[1].text, "RegisterRoutine(`KORIVAN', `SP', `u=Ui')");
    EXPECT_EQ(title.config[1].line, 8);

    const WindowDefinition* window = title.FindWindow("GALLERY");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->x, -10);
    EXPECT_EQ(window->y, 20);
    EXPECT_EQ(window->width, 320);
    EXPECT_EQ(window->height, 240);
    EXPECT_EQ(window->caption, "The Gallery");

    const Topic* intro = title.FindTopic("intro");
    ASSERT_NE(intro, nullptr);
    ASSERT_EQ(intro->entryMacros.size(), 2u);
    EXPECT_EQ(intro->entryMacros[0].text, "CP(hwndContext, 7, 0, 0, 1): SP(hwndContext, 7)");
    ASSERT_NE(title.FindTopic("Gallery"), nullptr);
    EXPECT_TRUE(title.FindTopic("Gallery")->entryMacros.empty());
}

TEST(TitleParser, EmptyTitleIsValid) {
    Title title;
    TitleError error;
    EXPECT_TRUE(ParseTitle("", FILE_NAME, title, error)) << error.Text();
    EXPECT_TRUE(title.topics.empty());
}

TEST(TitleParser, RefusesMistakesWithTheirLine) {
    static const struct {
        const char* name;
        const char* text;
        int line;
        const char* why;
    } mistakes[] = {
        {"text before any section", "caption = X\n", 1, "outside a section"},
        {"unknown section", "[title]\n[pages]\n", 2, "unknown section [pages]"},
        {"header not closed", "[title\n", 1, "ends with ']'"},
        {"title section named", "[title main]\n", 1, "takes no name"},
        {"second title section", "[title]\n[config]\n[title]\n", 3, "a second [title]"},
        {"topic without a name", "[topic]\n", 1, "a name of letters"},
        {"topic name with a blank", "[topic a b]\n", 1, "a name of letters"},
        {"duplicate topic, other case", "[topic a]\n[topic A]\n", 2, "a second topic named A"},
        {"duplicate window", "[window w]\nposition=0,0\nsize=1,1\n[window W]\nposition=0,0\nsize=1,1\n", 4,
         "a second window"},
        {"unknown title setting", "[title]\nicon = x\n", 2, "unknown setting 'icon'"},
        {"setting without '='", "[title]\ncaption X\n", 2, "expected 'key = value'"},
        {"caption twice", "[title]\ncaption = a\ncaption = b\n", 3, "set twice"},
        {"start topic missing", "[title]\nstart = nowhere\n", 2, "start topic nowhere is not defined"},
        {"window without size", "[window w]\nposition = 1, 2\n[topic t]\n", 1, "needs a position and a size"},
        {"position not a pair", "[window w]\nposition = 1\n", 2, "position = X, Y"},
        {"position out of range", "[window w]\nposition = 40000, 1\n", 2, "position = X, Y"},
        {"zero size", "[window w]\nposition = 1, 1\nsize = 0, 10\n", 3, "size = WIDTH, HEIGHT"},
        {"unknown window setting", "[window w]\ncolour = red\n", 2, "unknown setting 'colour'"},
        {"malformed macro in a topic", "[topic t]\nCP(hwndContext, 7\n", 2, "bad macro: column"},
        {"malformed macro in config", "[config]\nRegisterRoutine(`K', `CP)\n", 2, "unterminated string"},
    };
    for (const auto& row : mistakes) {
        SCOPED_TRACE(row.name);
        Title title;
        TitleError error;
        ASSERT_FALSE(ParseTitle(row.text, FILE_NAME, title, error));
        EXPECT_EQ(error.line, row.line);
        EXPECT_NE(error.message.find(row.why), std::string::npos) << error.message;
        EXPECT_EQ(error.Text().rfind(std::string(FILE_NAME) + ":" + std::to_string(row.line) + ": ", 0), 0u);
    }
}

TEST(TitleParser, RefusesAnOversizedFileWhole) {
    Title title;
    TitleError error;
    std::string text = "[topic t]\n" + std::string(MAX_TITLE_FILE, '#');
    ASSERT_FALSE(ParseTitle(text, FILE_NAME, title, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.Text().find("larger than"), std::string::npos);
}

}  // namespace
}  // namespace viewer
