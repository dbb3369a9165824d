// png_reader_fuzz.cpp: any bytes as a PNG file, read by the platform's ReadPngAsRgb as `check`
// reads the screenshots of an earlier run: no fault, no leak, no sanitizer report; a refusal says
// why and leaves no picture; a picture taken is of 1..MAX_PNG_SIDE a side with three bytes a pixel,
// and written out by the platform's writer it reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/gdi/png_reader.h"
#include "platform/gdi/png_writer.h"

namespace {

using platform::gdi::ScreenImage;

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void CheckRoundTrip(const ScreenImage& image) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&buffer, &size);
    if (file == nullptr) return;
    bool written = platform::gdi::WriteRgbPng(file, image.width, image.height, image.rgb);
    std::fclose(file);
    ScreenImage again;
    std::string error;
    bool read = written && platform::gdi::ReadPngAsRgb(
                               std::span<const std::uint8_t>(reinterpret_cast<std::uint8_t*>(buffer), size), again, error);
    std::free(buffer);
    if (!written) Fail("a picture taken could not be written");
    if (!read || again.width != image.width || again.height != image.height || again.rgb != image.rgb)
        Fail("a picture taken does not read back the same once written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScreenImage image;
    std::string error;
    if (!platform::gdi::ReadPngAsRgb(std::span<const std::uint8_t>(data, size), image, error)) {
        if (error.empty()) Fail("a refusal says nothing");
        if (image.width != 0 || image.height != 0 || !image.rgb.empty()) Fail("a refusal left a picture");
        return 0;
    }
    if (image.width < 1 || image.height < 1 || image.width > platform::gdi::MAX_PNG_SIDE ||
        image.height > platform::gdi::MAX_PNG_SIDE)
        Fail("a picture taken is outside the size limits");
    if (image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
        Fail("a picture taken holds another number of bytes than its size");
    CheckRoundTrip(image);
    return 0;
}
