// gif_decoding_fixture.h: what the GIF reader's tests share: bytes written as a file on drive C:
// of a palette display's machine and read back through LoadGifBitmap, which must give back every
// global block it took.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/korivan/pictures/decoded_gif.h"
#include "tests/korivan/pictures/picture_fixture.h"
#include "tests/support/temp_folder.h"

namespace picture_test {

class GifDecodingTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    PictureMachine machine{platform::DisplayMode::Palette256, folder.Path()};

    DecodedGif Decode(const std::string& bytes) {
        folder.Write("PIC.GIF", bytes);
        DecodedGif decoded = LoadDecodedGif("PIC.GIF");
        EXPECT_EQ(machine.LeakedBlocks(), 0);
        return decoded;
    }
};

}  // namespace picture_test
