// indexed_picture.h: a finished picture as the files hold it: its own colour table and one table
// index a pixel, top row first.
// Invariants (of a picture the painters make): indices.size() == width * height; every index is
// below colours.size(); entry 0 is black. The file writers check the first two and refuse a
// picture that breaks them.
// Elsewhere: the writers (bmp_file.h, gif_file.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/demo_pictures/colour.h"

namespace demo_pictures {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> colours;
    std::vector<std::uint8_t> indices;

    // True when the indices fill the picture exactly and every one names an entry of the table.
    bool IsWhole() const {
        if (width <= 0 || height <= 0) return false;
        if (indices.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
        return std::all_of(indices.begin(), indices.end(), [this](std::uint8_t i) { return i < colours.size(); });
    }
};

}  // namespace demo_pictures
