// show_list_test.cpp: the show list reader as the show drives it: lines parsed into a picture or
// a video and a sound, upper-cased, missing files skipped, the list read again when it loops
// (from the title when it lives there), names too long for their fields and lists too long or
// ending inside a line handled without reading past the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "korivan/shows/show_list.h"
#include "tests/korivan/library_fixture.h"
#include "tests/korivan/shows/picture_files.h"
#include "tests/support/fuzz_inputs.h"

namespace korivantest {
namespace {

struct Entry {
    WORD result;
    std::string picture, video, sound;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{" << e.result << ", \"" << e.picture << "\", \"" << e.video << "\", \"" << e.sound << "\"}";
}

class ShowListTest : public LibraryFixture {
protected:
    void SetUp() override {
        std::string picture = show_test::BandedBmp(8, 16, 16, {RGB(200, 60, 90)});
        for (const char* name : {"SHOW/ONE.BMP", "SHOW/THREE.BMP", "SHOW/SKY.BMP", "STARVALE/NEAR.BMP"})
            m_folder.Write(name, picture);
        m_folder.Write("SHOW/FILM.AVI", "RIFF");  // exists: the reader does not open it
        LibraryFixture::SetUp();
    }
    void TearDown() override {
        ReadShowEntry(nullptr, nullptr, nullptr, nullptr, nullptr, 0, 1);
        LibraryFixture::TearDown();
    }
    Entry Read(const char* title = nullptr, const char* list = nullptr, WORD loop = 0) {
        char picture[128] = "old", video[128] = "old", sound[128] = "old";
        WORD result = ReadShowEntry(title, list, picture, video, sound, loop, 0);
        return {result, picture, video, sound};
    }
    // The entries handed out until the list ends (at most `limit`), skips left out.
    std::vector<std::string> Slides(const char* title, const char* list, WORD loop, int limit = 20) {
        std::vector<std::string> slides;
        Entry e = Read(title, list, loop);
        while (e.result != SHOW_ENTRY_END && static_cast<int>(slides.size()) < limit) {
            if (e.result == SHOW_ENTRY_READY) slides.push_back(e.picture + e.video);
            e = Read();
        }
        return slides;
    }
};

TEST_F(ShowListTest, EachLineIsAPictureOrAVideoWithPerhapsASound) {
    struct Case {
        const char* line;
        Entry entry;
    };
    const Case cases[] = {
        {"c:\\show\\one.bmp", {1, "C:\\SHOW\\ONE.BMP", "", ""}},
        {"   C:\\SHOW\\ONE.BMP   CHIME.WAV", {1, "C:\\SHOW\\ONE.BMP", "", "CHIME.WAV"}},
        {"\tC:\\SHOW\\ONE.BMP\tchime.wav", {1, "C:\\SHOW\\ONE.BMP", "", "CHIME.WAV"}},
        {"C:\\SHOW\\ONE.BMP CHIME.WAV and more", {1, "C:\\SHOW\\ONE.BMP", "", "CHIME.WAV AND MORE"}},
        {"C:\\SHOW\\ONE.BMP NOTES.TXT", {1, "C:\\SHOW\\ONE.BMP", "", ""}},
        {"C:\\SHOW\\FILM.AVI", {1, "", "C:\\SHOW\\FILM.AVI", ""}},
        {"C:\\SHOW\\FILM.AVI.BMP", {2, "", "C:\\SHOW\\FILM.AVI.BMP", ""}},  // ".AVI" first: a video
        {"near.bmp", {1, "NEAR.BMP", "", ""}},  // found by OpenFile's rules, in the title's folder
        {"C:\\SHOW\\GONE.BMP CHIME.WAV", {2, "C:\\SHOW\\GONE.BMP", "", "CHIME.WAV"}},
        {"C:\\SHOW\\GONE.AVI", {2, "", "C:\\SHOW\\GONE.AVI", ""}},
        {"C:\\SHOW\\SKY.GIF", {1, "", "", ""}},  // neither: an empty entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        m_folder.Write("LISTS/ONE.LST", std::string(c.line) + "\r\n");
        EXPECT_EQ(Read("", "C:\\LISTS\\ONE.LST"), c.entry);
        EXPECT_EQ(Read().result, SHOW_ENTRY_END);
    }
}

TEST_F(ShowListTest, MissingSlidesAreSkippedAndALoopingListStartsAgain) {
    m_folder.Write("LISTS/THREE.LST", "C:\\SHOW\\ONE.BMP\r\n\r\nC:\\SHOW\\TWO.BMP\n\n\rC:\\SHOW\\THREE.BMP");
    const std::vector<std::string> once = {"C:\\SHOW\\ONE.BMP", "C:\\SHOW\\THREE.BMP"};
    EXPECT_EQ(Slides("", "C:\\LISTS\\THREE.LST", 0), once);
    std::vector<std::string> looped = Slides("", "C:\\LISTS\\THREE.LST", 1, 6);
    EXPECT_EQ(looped, (std::vector<std::string>{"C:\\SHOW\\ONE.BMP", "C:\\SHOW\\THREE.BMP", "C:\\SHOW\\ONE.BMP",
                                                "C:\\SHOW\\THREE.BMP", "C:\\SHOW\\ONE.BMP", "C:\\SHOW\\THREE.BMP"}));
}

TEST_F(ShowListTest, AListInsideTheTitleIsReadFromTheTitleEveryTimeItStarts) {
    m_folder.Write("STARVALE/BAGGAGE/NIGHT.LST", "C:\\SHOW\\ONE.BMP\r\n");
    EXPECT_EQ(Read("C:\\STARVALE\\TITLE.KVT", "NIGHT.LST", 1).picture, "C:\\SHOW\\ONE.BMP");
    m_folder.Write("STARVALE/BAGGAGE/NIGHT.LST", "C:\\SHOW\\THREE.BMP\r\n");
    EXPECT_EQ(Read().picture, "C:\\SHOW\\THREE.BMP") << "loaded again from the title at its end";
    EXPECT_EQ(Read("", "NIGHT.LST").result, SHOW_ENTRY_END) << "not an ordinary file";
    EXPECT_EQ(Read("C:\\STARVALE\\TITLE.KVT", "MISSING.LST").result, SHOW_ENTRY_END);
}

TEST_F(ShowListTest, ListsThatCannotBeReadOrGiveNothingEndAtOnce) {
    m_folder.Write("LISTS/EMPTY.LST", "");
    m_folder.Write("LISTS/BLANK.LST", "\r\n\r\n\n");
    m_folder.Write("LISTS/GONE.LST", "C:\\SHOW\\GONE.BMP\r\nC:\\SHOW\\GONE.AVI\r\n");
    m_folder.Write("LISTS/HUGE.LST", std::string(SHOW_LIST_MAX_BYTES + 1, ' '));
    for (const char* list : {"C:\\LISTS\\EMPTY.LST", "C:\\LISTS\\BLANK.LST", "C:\\LISTS\\MISSING.LST",
                             "C:\\LISTS\\HUGE.LST"}) {
        SCOPED_TRACE(list);
        EXPECT_EQ(Read("", list, 1).result, SHOW_ENTRY_END);
        EXPECT_EQ(Read().result, SHOW_ENTRY_END) << "no list is active";
    }
    // A looping list none of whose slides exists ends after one pass instead of going round.
    EXPECT_TRUE(Slides("", "C:\\LISTS\\GONE.LST", 1).empty());
    EXPECT_EQ(Read().result, SHOW_ENTRY_END);
    EXPECT_EQ(ReadShowEntry(nullptr, nullptr, nullptr, nullptr, nullptr, 0, 1), 1) << "a reset answers 1";
}

TEST_F(ShowListTest, NamesTooLongForTheirFieldsAreNotTaken) {
    std::string longPicture = "C:\\SHOW\\" + std::string(120, 'P') + ".BMP";
    std::string longSound = std::string(124, 'S') + ".WAV";
    m_folder.Write("LISTS/LONG.LST", longPicture + "\r\nC:\\SHOW\\ONE.BMP " + longSound + "\r\n" +
                                         "C:\\SHOW\\THREE.BMP " + std::string(123, 'S') + ".WAV");
    EXPECT_EQ(Read("", "C:\\LISTS\\LONG.LST"), (Entry{2, "", "", ""}));
    EXPECT_EQ(Read(), (Entry{1, "C:\\SHOW\\ONE.BMP", "", ""})) << "the slide without its sound";
    Entry last = Read();
    EXPECT_EQ(last.result, 1);
    EXPECT_EQ(last.sound.size(), 127u) << "127 characters fit";
    EXPECT_EQ(Read().result, SHOW_ENTRY_END);
}

// The fuzz target's seeds and every input it once failed on, read as the target reads them.
TEST_F(ShowListTest, KeptFuzzInputsAreReadSafely) {
    std::vector<std::filesystem::path> files = testsupport::FuzzInputs("lst");
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        m_folder.Write("IN.LST", testsupport::FileBytes(file));
        EXPECT_LE(Slides("", "C:\\IN.LST", 0).size(), std::filesystem::file_size(file));
        EXPECT_EQ(Library().showListText, 0) << "released at its end";
        Slides("", "C:\\IN.LST", 1, 50);
    }
    EXPECT_GE(files.size(), 3u);
}

}  // namespace
}  // namespace korivantest
