// title_parser_test.cpp: the title file's text: everything a title can say, read back; and the
// mistakes a person writing one makes, each refused with its line and a reason.
#include "viewer/title/title_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/fuzz_inputs.h"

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
        "Heading = Welcome to the \xC9toile = star\n"
        "text = First paragraph, with a comma.\n"
        "text =\n"
        "TEXT=Third  \n"
        "background = 255, 240, 200\n"
        "colour=0,0,128\n"
        "JumpId(`gallery')\n"
        "SetText(\"text = not a setting\")\n"
        "[TOPIC gallery]\n";
    Title title;
    TextFileError error;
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
    ASSERT_EQ(intro->entryMacros.size(), 3u);
    EXPECT_EQ(intro->entryMacros[0].text, "CP(hwndContext, 7, 0, 0, 1): SP(hwndContext, 7)");
    EXPECT_EQ(intro->entryMacros[1].line, 21);
    EXPECT_EQ(intro->entryMacros[2].text, "SetText(\"text = not a setting\")");
    // Settings split at their first '=' and keep the Windows code page's bytes.
    EXPECT_EQ(intro->heading, "Welcome to the \xC9toile = star");
    EXPECT_EQ(intro->paragraphs, (std::vector<std::string>{"First paragraph, with a comma.", "", "Third"}));
    EXPECT_EQ(intro->background, (TopicColour{255, 240, 200}));
    EXPECT_EQ(intro->colour, (TopicColour{0, 0, 128}));

    // A topic that says nothing of its page is black on white, with no text.
    const Topic* gallery = title.FindTopic("Gallery");
    ASSERT_NE(gallery, nullptr);
    EXPECT_TRUE(gallery->entryMacros.empty());
    EXPECT_TRUE(gallery->heading.empty());
    EXPECT_TRUE(gallery->paragraphs.empty());
    EXPECT_EQ(gallery->background, (TopicColour{255, 255, 255}));
    EXPECT_EQ(gallery->colour, (TopicColour{0, 0, 0}));
}

TEST(TitleParser, EmptyTitleIsValid) {
    Title title;
    TextFileError error;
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
        {"heading twice", "[topic t]\nheading = a\nheading = b\n", 3, "'heading' is set twice"},
        {"background twice", "[topic t]\nbackground = 1,2,3\nbackground = 1,2,3\n", 3, "set twice"},
        {"colour with two channels", "[topic t]\ncolour = 1, 2\n", 2, "colour = R, G, B"},
        {"colour with four channels", "[topic t]\ncolour = 1, 2, 3, 4\n", 2, "colour = R, G, B"},
        {"channel above 255", "[topic t]\nbackground = 0, 256, 0\n", 2, "background = R, G, B"},
        {"negative channel", "[topic t]\nbackground = 0, -1, 0\n", 2, "background = R, G, B"},
        {"colour by name", "[topic t]\n\ncolour = red\n", 3, "colour = R, G, B"},
        {"'=' without a topic key is a macro", "[topic t]\ntitle = x\n", 2, "bad macro"},
        {"malformed macro in config", "[config]\nRegisterRoutine(`K', `CP)\n", 2, "unterminated string"},
    };
    for (const auto& row : mistakes) {
        SCOPED_TRACE(row.name);
        Title title;
        TextFileError error;
        ASSERT_FALSE(ParseTitle(row.text, FILE_NAME, title, error));
        EXPECT_EQ(error.line, row.line);
        EXPECT_NE(error.message.find(row.why), std::string::npos) << error.message;
        EXPECT_EQ(error.Text().rfind(std::string(FILE_NAME) + ":" + std::to_string(row.line) + ": ", 0), 0u);
    }
}

TEST(TitleParser, TopicTextsUpToTheirLimit) {
    static const struct {
        const char* name;
        const char* key;
        std::size_t length;
        bool ok;
    } cases[] = {
        {"paragraph at the limit", "text", MAX_TOPIC_TEXT, true},
        {"paragraph over the limit", "text", MAX_TOPIC_TEXT + 1, false},
        {"heading at the limit", "heading", MAX_TOPIC_TEXT, true},
        {"heading over the limit", "heading", MAX_TOPIC_TEXT + 1, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::string text = "[topic t]\ntext = first\n" + std::string(row.key) + " = " + std::string(row.length, 'w');
        Title title;
        TextFileError error;
        EXPECT_EQ(ParseTitle(text, FILE_NAME, title, error), row.ok) << error.Text();
        if (!row.ok) {
            EXPECT_EQ(error.line, 3);
            EXPECT_NE(error.message.find("longer than 1024 characters"), std::string::npos) << error.message;
        }
    }
}

TEST(TitleParser, RefusesAnOversizedFileWhole) {
    Title title;
    TextFileError error;
    std::string text = "[topic t]\n" + std::string(MAX_TITLE_FILE, '#');
    ASSERT_FALSE(ParseTitle(text, FILE_NAME, title, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.Text().find("larger than"), std::string::npos);
}

TEST(TitleParser, KeptFuzzInputsAreTakenOrRefusedAtALineOfTheirs) {
    for (const auto& file : testsupport::FuzzInputs("kvt")) {
        SCOPED_TRACE(file.filename().string());
        std::string text = testsupport::FileBytes(file);
        Title title;
        TextFileError error;
        if (ParseTitle(text, FILE_NAME, title, error)) {
            EXPECT_TRUE(title.startTopic.empty() || title.FindTopic(title.startTopic) != nullptr);
        } else {
            EXPECT_FALSE(error.message.empty());
            EXPECT_GE(error.line, 0);
            EXPECT_LE(error.line, std::count(text.begin(), text.end(), '\n') + 1);
        }
    }
}

}  // namespace
}  // namespace viewer
