// ordered_dither.cpp: the nudge is the same on all three channels, a change of lightness, which
// is what the skies' gradients are. Nudged colours are rounded before the search, so a cache of
// answers by colour gives the same result as searching every time.
#include "tools/demo_pictures/ordered_dither.h"

#include <cstdint>
#include <unordered_map>

#include "tools/demo_pictures/colour_table.h"

namespace demo_pictures {

IndexedPicture MapToTable(const Painting& painting, std::vector<Rgb> table, double spread) {
    static constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    IndexedPicture picture{painting.Width(), painting.Height(), std::move(table), {}};
    picture.indices.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    std::unordered_map<std::uint32_t, std::uint8_t> answers;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const double nudge = ((BAYER[y & 3][x & 3] + 0.5) / 16.0 - 0.5) * spread;
            const Rgb c = Rounded(painting.At(x, y) + Colour{nudge, nudge, nudge});
            const std::uint32_t key = static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
            auto found = answers.find(key);
            if (found == answers.end()) {
                found = answers.emplace(key, static_cast<std::uint8_t>(NearestEntry(picture.colours, c))).first;
            }
            picture.indices.push_back(found->second);
        }
    }
    return picture;
}

}  // namespace demo_pictures
