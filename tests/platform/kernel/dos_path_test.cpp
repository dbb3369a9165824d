// dos_path_test.cpp: DOS names parse into absolute upper-case paths that never leave their drive.
#include "platform/kernel/dos_path.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::kernel {
namespace {

const DosPath BASE{'C', {"WORK", "SUB"}};

TEST(DosPath, ParsesNamesAgainstTheBaseFolder) {
    static const struct {
        const char* name;
        std::string input;
        std::string expect;  // empty: the input itself
    } cases[] = {
        {"empty name is the base folder", "", "C:\\WORK\\SUB"},
        {"drive alone on the base's drive", "C:", "C:\\WORK\\SUB"},
        {"drive alone on another drive", "d:", "D:\\"},
        {"root of the base's drive", "\\", "C:\\"},
        {"bare name, upper-cased", "sky.bmp", "C:\\WORK\\SUB\\SKY.BMP"},
        {"relative with a folder", "pics/x.gif", "C:\\WORK\\SUB\\PICS\\X.GIF"},
        {"absolute with backslashes", "c:\\title\\show.lst", "C:\\TITLE\\SHOW.LST"},
        {"absolute with slashes", "C:/title/show.lst", "C:\\TITLE\\SHOW.LST"},
        {"doubled and mixed separators", "C:\\\\title//\\show.lst", "C:\\TITLE\\SHOW.LST"},
        {"rooted without a drive", "/title/x", "C:\\TITLE\\X"},
        {"dot parts are skipped", ".\\.\\a", "C:\\WORK\\SUB\\A"},
        {"dot-dot goes up one", "..\\a", "C:\\WORK\\A"},
        {"dot-dot up to the root", "..\\..\\a", "C:\\A"},
        {"dot-dot inside an absolute name", "C:\\A\\..\\B", "C:\\B"},
        {"drive-relative name on another drive", "D:x.bmp", "D:\\X.BMP"},
        {"trailing separator", "C:\\TITLE\\", "C:\\TITLE"},
        {"bytes above ASCII are kept", "caf\xE9.bmp", "C:\\WORK\\SUB\\CAF\xE9.BMP"},
        {"spaces and plus signs are names", "my show+1.lst", "C:\\WORK\\SUB\\MY SHOW+1.LST"},
        {"longest full path", "C:\\" + std::string(124, 'A'), ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ParsedName parsed = ParseDosName(row.input, &BASE);
        ASSERT_EQ(parsed.problem, NameProblem::None);
        EXPECT_EQ(parsed.error, DosError::None);
        std::string expect = row.expect.empty() ? row.input : row.expect;
        EXPECT_EQ(FormatDosPath(parsed.path), expect);
        EXPECT_LE(FormatDosPath(parsed.path).size(), DOS_MAX_PATH);
    }
}

TEST(DosPath, RefusesBadNames) {
    static const std::string longName(DOS_MAX_PATH + 1, 'A');
    static const std::string longPart(120, 'B');  // fits alone, not below the base
    static const struct {
        const char* name;
        std::string input;
        NameProblem problem;
        DosError error;
    } cases[] = {
        {"dot-dot past the root", "..\\..\\..\\etc\\passwd", NameProblem::AboveRoot, DosError::PathNotFound},
        {"dot-dot past the root of an absolute name", "C:\\..\\x", NameProblem::AboveRoot, DosError::PathNotFound},
        {"dot-dot past the root with slashes", "/../x", NameProblem::AboveRoot, DosError::PathNotFound},
        {"wildcard in the file name", "*.bmp", NameProblem::BadCharacter, DosError::FileNotFound},
        {"wildcard in a folder name", "p?cs\\a.bmp", NameProblem::BadCharacter, DosError::PathNotFound},
        {"colon after the drive", "a:b:c", NameProblem::BadCharacter, DosError::FileNotFound},
        {"drive that is not a letter", "1:\\x", NameProblem::BadCharacter, DosError::PathNotFound},
        {"three dots", "...\\x", NameProblem::BadCharacter, DosError::PathNotFound},
        {"control character", "a\tb", NameProblem::BadCharacter, DosError::FileNotFound},
        {"quote", "a\"b", NameProblem::BadCharacter, DosError::FileNotFound},
        {"name longer than a DOS path", longName, NameProblem::TooLong, DosError::PathNotFound},
        {"full path longer than a DOS path", longPart, NameProblem::TooLong, DosError::PathNotFound},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ParsedName parsed = ParseDosName(row.input, &BASE);
        EXPECT_EQ(parsed.problem, row.problem);
        EXPECT_EQ(parsed.error, row.error);
        EXPECT_TRUE(parsed.path.parts.empty());
    }
}

TEST(DosPath, RelativeNamesNeedABase) {
    EXPECT_EQ(ParseDosName("x.bmp", nullptr).problem, NameProblem::NoBase);
    EXPECT_EQ(ParseDosName("\\x.bmp", nullptr).problem, NameProblem::NoBase);
    ParsedName onDrive = ParseDosName("C:x.bmp", nullptr);
    ASSERT_EQ(onDrive.problem, NameProblem::None);
    EXPECT_EQ(FormatDosPath(onDrive.path), "C:\\X.BMP");
    EXPECT_EQ(FormatDosPath(ParseDosName("c:", nullptr).path), "C:\\");
}

TEST(DosPath, BareNamesHaveNoDriveOrFolder) {
    static const struct {
        const char* name;
        const char* input;
        bool bare;
    } cases[] = {
        {"empty", "", false},
        {"file name", "SHOW.LST", true},
        {"dot-dot alone", "..", true},
        {"drive-relative", "C:SHOW.LST", false},
        {"backslash folder", "PICS\\A.BMP", false},
        {"slash folder", "PICS/A.BMP", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsBareName(row.input), row.bare);
    }
}

}  // namespace
}  // namespace platform::kernel
