// video1_encoder.cpp: a block is gathered in the order its mask names pixels, then coded.
#include "tools/videos/video1_encoder.h"

#include <array>

namespace videos {
namespace {

constexpr int BLOCK_SIDE = 4;
constexpr std::uint8_t ONE_INDEX_CODE = 0x80;

using Block = std::array<std::uint8_t, BLOCK_SIDE * BLOCK_SIDE>;

// The block whose bottom-left pixel is (left, bottom), its bottom row first.
Block GatherBlock(const Picture& picture, int left, int bottom) {
    Block block{};
    std::size_t at = 0;
    for (int y = bottom; y > bottom - BLOCK_SIDE; --y)
        for (int x = left; x < left + BLOCK_SIDE; ++x) block[at++] = picture.At(x, y);
    return block;
}

bool PutBlock(std::vector<std::uint8_t>& out, const Block& block) {
    const std::uint8_t second = block.back();
    std::uint8_t first = second;
    std::uint16_t mask = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (block[i] == second) continue;
        if (first != second && block[i] != first) return false;
        first = block[i];
        mask = static_cast<std::uint16_t>(mask | 1u << i);
    }
    if (mask == 0) {
        out.push_back(second);
        out.push_back(ONE_INDEX_CODE);
        return true;
    }
    out.push_back(static_cast<std::uint8_t>(mask & 0xFF));
    out.push_back(static_cast<std::uint8_t>(mask >> 8));
    out.push_back(first);
    out.push_back(second);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeVideo1Palettised(const Picture& picture) {
    if (!picture.IsWhole() || picture.width % BLOCK_SIDE != 0 || picture.height % BLOCK_SIDE != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    for (int bottom = picture.height - 1; bottom >= 0; bottom -= BLOCK_SIDE)
        for (int left = 0; left < picture.width; left += BLOCK_SIDE)
            if (!PutBlock(out, GatherBlock(picture, left, bottom))) return std::nullopt;
    return out;
}

}  // namespace videos
