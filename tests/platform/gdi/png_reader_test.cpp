// png_reader_test.cpp: PNG files read back as RGB: what the writer wrote, indexed or RGB, comes
// back as the colours it showed; what is not a whole PNG of at most MAX_PNG_SIDE a side is
// refused with why, leaving no picture behind.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi/png_reader.h"
#include "platform/gdi/png_writer.h"

namespace {

using platform::gdi::ReadPngAsRgb;
using platform::gdi::ScreenImage;

// The bytes the writer makes of a picture, through a file in memory.
template <typename Write>
std::vector<std::uint8_t> Written(Write write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&buffer, &size);
    EXPECT_TRUE(write(file));
    std::fclose(file);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

std::vector<std::uint8_t> RgbPng(int width, int height, const std::vector<std::uint8_t>& rgb) {
    return Written([&](std::FILE* file) { return platform::gdi::WriteRgbPng(file, width, height, rgb); });
}

TEST(PngReader, ReadsWhatTheWriterWrote) {
    const std::vector<std::uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    ScreenImage image;
    std::string error;
    ASSERT_TRUE(ReadPngAsRgb(RgbPng(3, 2, rgb), image, error)) << error;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgb, rgb);

    std::array<platform::gdi::Rgb, 256> palette{};
    palette[7] = {1, 2, 3};
    palette[200] = {250, 251, 252};
    std::vector<std::uint8_t> indexed = Written([&](std::FILE* file) {
        return platform::gdi::WriteIndexedPng(file, 2, 1, std::vector<std::uint8_t>{7, 200}, palette);
    });
    ASSERT_TRUE(ReadPngAsRgb(indexed, image, error)) << error;
    EXPECT_EQ(image.rgb, (std::vector<std::uint8_t>{1, 2, 3, 250, 251, 252}));
}

TEST(PngReader, RefusesWhatIsNotAWholePngOfABoundedSize) {
    const std::vector<std::uint8_t> good = RgbPng(4, 4, std::vector<std::uint8_t>(4 * 4 * 3, 99));
    std::vector<std::uint8_t> badCrc = good;
    badCrc[badCrc.size() - 20] ^= 0xFF;  // inside the image data
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string says;
    } cases[] = {
        {"no bytes", {}, "not a PNG file"},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG file"},
        {"the signature alone", {good.begin(), good.begin() + 8}, "the file ends inside the picture"},
        {"cut short in its data",
         {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)},
         "the file ends inside the picture"},
        {"a damaged data chunk", badCrc, "IDAT"},
        {"wider than the limit",
         RgbPng(platform::gdi::MAX_PNG_SIDE + 1, 1,
                std::vector<std::uint8_t>((platform::gdi::MAX_PNG_SIDE + 1) * 3, 0)),
         "the picture is 4097 x 1, larger than 4096 a side"},
        {"taller than the limit",
         RgbPng(1, platform::gdi::MAX_PNG_SIDE + 1,
                std::vector<std::uint8_t>((platform::gdi::MAX_PNG_SIDE + 1) * 3, 0)),
         "the picture is 1 x 4097, larger than 4096 a side"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ScreenImage image{1, 1, {1, 2, 3}};
        std::string error;
        EXPECT_FALSE(ReadPngAsRgb(row.bytes, image, error));
        EXPECT_NE(error.find(row.says), std::string::npos) << error;
        EXPECT_EQ(image.width, 0);
        EXPECT_TRUE(image.rgb.empty());
    }
    ScreenImage largest;
    std::string error;
    EXPECT_TRUE(ReadPngAsRgb(
        RgbPng(platform::gdi::MAX_PNG_SIDE, 1, std::vector<std::uint8_t>(platform::gdi::MAX_PNG_SIDE * 3, 5)), largest,
        error))
        << error;
}

}  // namespace
