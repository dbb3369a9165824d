// png_image.cpp: the whole file into memory, then the platform's reader.
#include "tests/support/png_image.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

bool ReadPngAsRgb(const std::filesystem::path& path, RgbImage& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    return platform::gdi::ReadPngAsRgb(bytes, out, error);
}

}  // namespace testsupport
