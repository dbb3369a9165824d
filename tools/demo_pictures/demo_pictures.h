// demo_pictures.h: the demo title's gallery: every picture's file name, the file form the title
// expects it in, and its painter; and a painted picture as the bytes of its file.
// Elsewhere: each picture in its own file (nebula.h, moon.h, milky_way.h, comet.h, sky_chart.h).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/demo_pictures/indexed_picture.h"
#include "tools/demo_pictures/lettering.h"

namespace demo_pictures {

enum class FileForm { Bmp8, Bmp4, GifInterlaced, GifSequential };

struct DemoPicture {
    const char* fileName;
    FileForm form;
    IndexedPicture (*paint)(Lettering& lettering);
};

std::span<const DemoPicture> DemoPictures();

// Nothing when the picture does not fit the form (see bmp_file.h and gif_file.h).
std::optional<std::vector<std::uint8_t>> EncodeFile(const IndexedPicture& picture, FileForm form);

}  // namespace demo_pictures
