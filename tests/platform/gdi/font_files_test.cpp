// font_files_test.cpp: the files GDI draws with, looked for by the tail of their path in the
// folders fontconfig names, the first folder that holds one winning.
#include "platform/gdi/font_files.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace platform::gdi {
namespace {

TEST(FontFiles, AreFoundByTheTailOfTheirPathInTheFoldersInOrder) {
    testsupport::TempFolder folder;
    std::filesystem::path mine = folder.Write("home/100dpi/helvR08.pcf.gz", "strike");
    folder.Write("system/100dpi/helvR08.pcf.gz", "the same strike, found later");
    std::filesystem::path bold = folder.Write("system/75dpi/helvB24.pcf.gz", "strike");
    folder.Write("system/misc/helvR10.pcf.gz", "not in a 100dpi or 75dpi folder");
    std::filesystem::path sans = folder.Write("system/dejavu/DejaVuSans.ttf", "face");
    folder.MakeFolder("system/dejavu/DejaVuSans-Bold.ttf");  // a folder, not a font file
    FontCatalogue catalogue = FindFontCatalogue({folder / "home/100dpi", folder / "system/100dpi",
                                                 folder / "system/75dpi", folder / "system/misc",
                                                 folder / "system/dejavu", folder / "unreadable"});
    EXPECT_EQ(catalogue.strikes[0], std::vector<std::filesystem::path>{mine});
    EXPECT_EQ(catalogue.strikes[1], std::vector<std::filesystem::path>{bold});
    EXPECT_EQ(catalogue.scalable[0], sans);
    EXPECT_TRUE(catalogue.scalable[1].empty());
    EXPECT_FALSE(catalogue.Empty());
    EXPECT_TRUE(FindFontCatalogue({}).Empty());
}

}  // namespace
}  // namespace platform::gdi
