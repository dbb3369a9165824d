// demo_pictures.cpp: the gallery's table, and each file form's writer.
#include "tools/demo_pictures/demo_pictures.h"

#include "tools/demo_pictures/bmp_file.h"
#include "tools/demo_pictures/comet.h"
#include "tools/demo_pictures/gif_file.h"
#include "tools/demo_pictures/milky_way.h"
#include "tools/demo_pictures/moon.h"
#include "tools/demo_pictures/nebula.h"
#include "tools/demo_pictures/sky_chart.h"

namespace demo_pictures {

// Ties each gallery file name to the form it is stored in and to the function that paints it. An
// entry's painter yields an indexed picture, which EncodeFile turns into bytes by the entry's
// form.
std::span<const DemoPicture> DemoPictures() {
    // Static storage keeps the returned span valid after the call. The captureless lambdas convert
    // to plain function pointers and drop the lettering that their painters don't take.
    static constexpr DemoPicture PICTURES[] = {
        {"NEBULA.BMP", FileForm::Bmp8, PaintNebula},
        {"MOON.BMP", FileForm::Bmp4, [](Lettering&) { return PaintMoon(); }},
        {"MILKYWAY.GIF", FileForm::GifInterlaced, [](Lettering&) { return PaintMilkyWay(); }},
        {"COMET.GIF", FileForm::GifSequential, [](Lettering&) { return PaintComet(); }},
        {"SKYCHART.GIF", FileForm::GifSequential, PaintSkyChart},
    };
    return PICTURES;
}

std::optional<std::vector<std::uint8_t>> EncodeFile(const IndexedPicture& picture, FileForm form) {
    switch (form) {
        case FileForm::Bmp8: return EncodeBmp(picture, 8);
        case FileForm::Bmp4: return EncodeBmp(picture, 4);
        case FileForm::GifInterlaced: return EncodeGif(picture, RowOrder::Interlaced);
        case FileForm::GifSequential: return EncodeGif(picture, RowOrder::Sequential);
    }
    // Reached only when `form` holds a value outside the four enumerators.
    return std::nullopt;
}

}  // namespace demo_pictures
