// fuzz_regressions_test.cpp: every input kept for the picture fuzzers (fuzz/regressions: what
// they once found) replayed through the renderers as the fuzz targets run them: no fault, no block left behind,
// nothing drawn for a refused BMP, and DrawGifFile agreeing with LoadGifBitmap.
#include <gtest/gtest.h>

#include <filesystem>

#include "korivan/pictures/bmp_renderer.h"
#include "korivan/pictures/gif_bitmap.h"
#include "korivan/pictures/gif_renderer.h"
#include "platform/api/kernel_memory.h"
#include "tests/korivan/pictures/picture_fixture.h"
#include "tests/support/fuzz_inputs.h"
#include "tests/support/temp_folder.h"

namespace {

using picture_test::PictureMachine;

TEST(FuzzRegressions, KeptInputsAreRefusedOrDrawnSafely) {
    testsupport::TempFolder folder;
    for (const auto& file : testsupport::FuzzInputs("bmp")) {
        SCOPED_TRACE(file.filename().string());
        PictureMachine m(platform::DisplayMode::Palette256, folder.Path());
        std::filesystem::copy_file(file, folder / "IN.BMP", std::filesystem::copy_options::overwrite_existing);
        m.Fill(RGB(0, 0, 200));
        std::uint32_t before = m.Checksum();
        if (DrawBmpFile(m.Window(), m.Dc(), "IN.BMP") == 0) {
            EXPECT_EQ(m.Checksum(), before);
        }
        EXPECT_EQ(m.LeakedBlocks(), 0);
    }
    for (const auto& file : testsupport::FuzzInputs("gif")) {
        SCOPED_TRACE(file.filename().string());
        PictureMachine m(platform::DisplayMode::Palette256, folder.Path());
        std::filesystem::copy_file(file, folder / "IN.GIF", std::filesystem::copy_options::overwrite_existing);
        HGLOBAL bitmap = LoadGifBitmap("IN.GIF");
        if (bitmap != 0) GlobalFree(bitmap);
        EXPECT_EQ(DrawGifFile(m.Window(), m.Dc(), "IN.GIF"), bitmap != 0 ? 1 : 0);
        EXPECT_EQ(m.LeakedBlocks(), 0);
    }
}

}  // namespace
