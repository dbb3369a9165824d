// refusals_test.cpp: what a title or its files can get wrong, each refused with one "error"
// event that names the file or the call and says what was wrong, as a title's maker reads the
// log to find out why a page shows nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korivan/host/exports.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

// Little-endian fields of the hand-made files below.
std::string U16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(unsigned v) { return U16(v & 0xFFFF) + U16(v >> 16); }

// A 1 x 1 8-bit BMP whose header says its rows are RLE8-compressed.
std::string Rle8Bmp() {
    std::string info = U32(40) + U32(1) + U32(1) + U16(1) + U16(8) + U32(1) + U32(0) + U32(0) + U32(0) + U32(0) + U32(0);
    std::string table(4 * 256, '\0');
    std::string rows = std::string("\x01\x00\x00\x01", 4);
    return "BM" + U32(14 + 40 + 1024 + 4) + U32(0) + U32(14 + 40 + 1024) + info + table + rows;
}

// A 2 x 2 GIF with a graphic control extension before its image.
std::string GifWithLeadingExtension() {
    std::string screen = std::string("GIF89a", 6) + U16(2) + U16(2) + std::string("\x80\x00\x00", 3);
    std::string table("\x00\x00\x00\xFF\xFF\xFF", 6);
    std::string extension("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
    std::string image = std::string("\x2C", 1) + U16(0) + U16(0) + U16(2) + U16(2) + std::string("\x00\x02\x02\x44\x01\x00\x3B", 7);
    return screen + table + extension + image;
}

struct Refusal {
    const char* kind;
    const char* file;      // written before the macro runs, under drive C:; nullptr: none
    std::string bytes;
    const char* macro;
    const char* reason;    // what the one error event's text must hold
};

class Refusals : public LibraryFixture {};

TEST_F(Refusals, EachKindWritesOneReasonNamingWhatWasWrong) {
    const Refusal cases[] = {
        {"a picture that is missing", nullptr, "", "DFSB(hwndContext, `C:\\\\MAP.BMP', `')", "C:\\\\MAP.BMP: no such file"},
        {"a picture in a folder that is missing", nullptr, "", "DFSB(hwndContext, `C:\\\\ART\\\\MAP.BMP', `')",
         "C:\\\\ART\\\\MAP.BMP: no such folder"},
        {"a BMP cut inside its headers", "PICS/CUT.BMP", "BM\x10\x00", "DFSB(hwndContext, `C:\\\\PICS\\\\CUT.BMP', `')",
         "C:\\\\PICS\\\\CUT.BMP: the file ends inside its headers"},
        {"a BMP of compressed rows", "PICS/RLE.BMP", Rle8Bmp(), "DFSB(hwndContext, `C:\\\\PICS\\\\RLE.BMP', `')",
         "C:\\\\PICS\\\\RLE.BMP: RLE8 compression is not drawn"},
        {"a GIF the reader does not take", "PICS/MAP.GIF", GifWithLeadingExtension(),
         "DFSB(hwndContext, `C:\\\\PICS\\\\MAP.GIF', `')",
         "C:\\\\PICS\\\\MAP.GIF: an extension block stands before the first image"},
        {"a picture of another format", "PICS/MAP.PCX", "PCX", "DFSB(hwndContext, `C:\\\\PICS\\\\MAP.PCX', `')",
         "C:\\\\PICS\\\\MAP.PCX: the name says neither .BMP nor .GIF"},
        {"a sound that is missing", nullptr, "", "KP(hwndContext, `C:\\\\CHIME.WAV')",
         "MCI_OPEN: C:\\\\CHIME.WAV: no such file"},
        {"a sound that is no sound", "SND/NOISE.WAV", "only words", "KP(hwndContext, `C:\\\\SND\\\\NOISE.WAV')",
         "C:\\\\SND\\\\NOISE.WAV is refused"},
        {"a video that is missing", nullptr, "", "PV(hwndContext, `C:\\\\FILM.AVI')", "MCI_OPEN: C:\\\\FILM.AVI: no such file"},
        {"a list that is missing", nullptr, "", "FSS(hwndContext, `', `C:\\\\NONE.LST', 0, 20)",
         "C:\\\\NONE.LST: no such file"},
        {"a list that is empty", "LISTS/EMPTY.LST", "", "FSS(hwndContext, `', `C:\\\\LISTS\\\\EMPTY.LST', 0, 20)",
         "C:\\\\LISTS\\\\EMPTY.LST: the list is empty"},
        {"an unknown routine", nullptr, "", "Bogus(1)", "unknown macro Bogus"},
        {"a missing topic", nullptr, "", "JumpId(`nosuch')", "the title has no topic nosuch"},
        {"a panel that does not exist", nullptr, "", "CP(hwndContext, 99, 0, 0, 0)", "KRVCREATEPANEL: there is no panel 99"},
        {"a handle that is no window", nullptr, "", "HP(12345, 3)", "KRVHIDEPANEL: 12345 is not a window"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.file != nullptr) m_folder.Write(c.file, c.bytes);
        std::size_t mark = platform::Sys().Log().Lines().size();
        Macro(c.macro);
        Wait(100);  // pictures are read when their panel paints, videos when their device opens
        std::vector<std::string> errors = testsupport::EventLinesSince(mark, "error");
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? std::string("no error") : errors.back());
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        Macro("RP(hwndContext, -1)");
        Wait(50);
    }
}

// A routine registered to be called otherwise than the library makes it (a number where it reads
// a text's address) is refused when registered, so it can never be called wrongly; the sign of a
// number or another result type does not change the call, and is taken.
TEST_F(Refusals, ARoutineRegisteredWithAnotherCallThanItsOwnIsRefused) {
    std::size_t count = 0;
    const korivan::LibraryRoutine* routines = korivan::LibraryRoutines(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string prototype = routines[i].AliasPrototype();
        SCOPED_TRACE(std::string(routines[i].alias) + " " + prototype);
        std::string misread = prototype;
        std::size_t text = misread.find('S');
        std::size_t firstArgument = misread.find('=') + 1;
        if (text != std::string::npos) {
            misread[text] = 'U';
        } else {
            misread += 'u';  // one argument more than it takes
        }
        std::size_t mark = platform::Sys().Log().Lines().size();
        Macro("RegisterRoutine(\"KORIVAN\", \"" + std::string(routines[i].alias) + "\", \"" + misread + "\")");
        std::vector<std::string> errors = testsupport::EventLinesSince(mark, "error");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("KORIVAN's ") + routines[i].alias + " is called as"), std::string::npos)
            << errors[0];

        std::string signedInstead = prototype;
        for (std::size_t at = firstArgument; at < signedInstead.size(); ++at) {
            if (signedInstead[at] == 'u') signedInstead[at] = 'i';
        }
        mark = platform::Sys().Log().Lines().size();
        Macro("RegisterRoutine(\"KORIVAN\", \"" + std::string(routines[i].alias) + "\", \"" + signedInstead + "\")");
        EXPECT_TRUE(testsupport::EventLinesSince(mark, "error").empty()) << signedInstead;
    }
    // The registration the title made as the routine is made stays: a number where it takes a
    // text is refused by the macro's call, and never reaches the library.
    Macro("RegisterRoutine(\"KORIVAN\", \"KRVISFLAG\", \"u=UU\")");
    std::size_t mark = platform::Sys().Log().Lines().size();
    Macro("KRVISFLAG(hwndContext, 1)");
    std::vector<std::string> errors = testsupport::EventLinesSince(mark, "error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("argument 2 must be a string"), std::string::npos) << errors[0];
    EXPECT_EQ(Macro("IF(hwndContext, `nothing')"), 0);
}

}  // namespace
}  // namespace korivantest
