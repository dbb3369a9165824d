// output_folder_test.cpp: numbered files (F12's screenshots) take the first name nothing in the
// folder holds yet, passing over files, links and FIFOs of that name without opening them.
#include "player/run/output_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace player {
namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

TEST(OutputFolder, ANumberedFileTakesTheFirstFreeName) {
    testsupport::TempFolder folder;
    fs::path outside = folder.Write("outside.png", "kept");
    fs::path out = folder.MakeFolder("out");
    folder.Write("out/shot-001.png", "an earlier run's");
    fs::create_symlink(outside, out / "shot-002.png");
    fs::create_symlink(folder / "nowhere.png", out / "shot-003.png");
    ASSERT_EQ(mkfifo((out / "shot-004.png").c_str(), 0600), 0);
    std::string error;
    std::unique_ptr<OutputFolder> output = OutputFolder::Open(out, error);
    ASSERT_NE(output, nullptr) << error;

    for (const char* expected : {"shot-005.png", "shot-006.png"}) {
        fs::path made;
        std::FILE* file = output->CreateNumbered("shot", ".png", made, error);
        ASSERT_NE(file, nullptr) << error;
        std::fputs("new", file);
        std::fclose(file);
        EXPECT_EQ(made, out / expected);
        EXPECT_EQ(ReadFile(made), "new");
    }
    EXPECT_EQ(ReadFile(out / "shot-001.png"), "an earlier run's");
    EXPECT_EQ(ReadFile(outside), "kept");
    EXPECT_FALSE(fs::exists(folder / "nowhere.png"));
}

TEST(OutputFolder, NumberedNamesRunOutAfter999) {
    testsupport::TempFolder folder;
    fs::path out = folder.MakeFolder("out");
    for (int i = 1; i <= 999; ++i) {
        std::string digits = std::to_string(i);
        folder.Write("out/shot-" + std::string(3 - digits.size(), '0') + digits + ".png", "");
    }
    std::string error;
    std::unique_ptr<OutputFolder> output = OutputFolder::Open(out, error);
    ASSERT_NE(output, nullptr) << error;
    fs::path made;
    EXPECT_EQ(output->CreateNumbered("shot", ".png", made, error), nullptr);
    EXPECT_EQ(error, "shot-999.png and every number before it are taken");
}

}  // namespace
}  // namespace player
