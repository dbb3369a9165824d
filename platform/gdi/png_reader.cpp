// png_reader.cpp: libpng's transformations do the expanding (palette to RGB, grey to RGB, no
// alpha, 8 bits); its bytes come through the one byte cursor. libpng reports errors by longjmp,
// so everything with a destructor is made before setjmp and only plain pointers live across it.
#include "platform/gdi/png_reader.h"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

#include "platform/base/byte_cursor.h"

namespace platform::gdi {

namespace {

struct ReadState {
    base::ByteCursor cursor;
    std::string* error;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    if (count > state->cursor.left) png_error(png, "the file ends inside the picture");
    base::TakeBytes(state->cursor, out, static_cast<std::uint32_t>(count));
}

void KeepError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    *state->error = message;
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The header's size, read before libpng, so that a refusal names it (libpng's own limit check,
// kept behind this one, says only that the header is invalid).
bool IsWithinLimits(std::span<const std::uint8_t> bytes, std::string& error) {
    constexpr std::size_t IHDR_END = 24;  // signature, chunk length, "IHDR", width, height
    if (bytes.size() < IHDR_END || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return true;
    std::uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
    if (width <= MAX_PNG_SIDE && height <= MAX_PNG_SIDE) return true;
    error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) + ", larger than " +
            std::to_string(MAX_PNG_SIDE) + " a side";
    return false;
}

}  // namespace

bool ReadPngAsRgb(std::span<const std::uint8_t> bytes, ScreenImage& out, std::string& error) {
    out = ScreenImage{};
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    if (bytes.size() > UINT32_MAX) {
        error = "the file is too large";
        return false;
    }
    if (!IsWithinLimits(bytes, error)) return false;
    ReadState state{base::MakeCursor(bytes.data(), static_cast<std::uint32_t>(bytes.size())), &error};
    std::vector<png_bytep> rows;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, KeepError, IgnoreWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        out = ScreenImage{};
        return false;
    }
    png_set_read_fn(png, &state, ReadBytes);
    png_set_user_limits(png, MAX_PNG_SIDE, MAX_PNG_SIDE);
    png_read_info(png, info);
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    png_set_strip_16(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(out.width) * 3)
        png_error(png, "an unexpected pixel layout");
    out.rgb.assign(static_cast<std::size_t>(out.width) * out.height * 3, 0);
    rows.reserve(static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) rows.push_back(out.rgb.data() + static_cast<std::size_t>(y) * out.width * 3);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace platform::gdi
