// main.cpp: player_icon, the build-time painter of korivan-player's icon:
//   player_icon OUT_DIR SIZE...
// writes OUT_DIR/SIZExSIZE/korivan-player.png for each size, as RGB PNG files laid out as the
// icon theme's folders are (packaging/CMakeLists.txt installs them into share/icons/hicolor).
// Exit status 0 when every file was written, 1 otherwise (with a line on stderr), 2 usage.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/gdi/png_writer.h"
#include "tools/player_icon/player_icon.h"

namespace {

constexpr int MIN_SIZE = 16;
constexpr int MAX_SIZE = 1024;

std::vector<std::uint8_t> RgbOf(const demo_pictures::Painting& painting) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(painting.Width()) * painting.Height() * 3);
    for (int y = 0; y < painting.Height(); ++y) {
        for (int x = 0; x < painting.Width(); ++x) {
            demo_pictures::Rgb c = demo_pictures::Rounded(painting.At(x, y));
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    }
    return rgb;
}

bool WriteIcon(const std::filesystem::path& folder, int size) {
    std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
    std::filesystem::path file = folder / sizeName / "korivan-player.png";
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    bool written = out != nullptr && platform::gdi::WriteRgbPng(out, size, size, RgbOf(player_icon::PaintIcon(size)));
    if (out != nullptr && std::fclose(out) != 0) written = false;
    if (!written) std::fprintf(stderr, "player_icon: cannot write %s\n", file.c_str());
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: player_icon OUT_DIR SIZE...\n");
        return 2;
    }
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < MIN_SIZE || size > MAX_SIZE) {
            std::fprintf(stderr, "player_icon: a size is %d..%d pixels, not '%s'\n", MIN_SIZE, MAX_SIZE, argv[i]);
            return 2;
        }
        ok = WriteIcon(argv[1], size) && ok;
    }
    return ok ? 0 : 1;
}
