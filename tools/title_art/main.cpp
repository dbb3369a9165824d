// main.cpp: title_art, the build-time painter of the library's pictures, palette and cursors.
//   title_art OUT_DIR ITALIC_FONT BOLD_FONT
// writes into OUT_DIR: data_300.pal (the RIFF palette), data_<id>.bmp for every picture of the
// table below, cursor_<id>.cur for the four cursors. The same fonts give the same files.
// Exit status 0 when every file was written, 1 otherwise (with a line on stderr).
// Elsewhere: each kind of picture in its own file; the resource script names the outputs.
#include <cstdio>
#include <string>

#include "tools/title_art/background_tile.h"
#include "tools/title_art/bmp_file.h"
#include "tools/title_art/button_faces.h"
#include "tools/title_art/cursor_shapes.h"
#include "tools/title_art/riff_palette_file.h"
#include "tools/title_art/title_picture.h"
#include "tools/title_art/video_faces.h"

namespace title_art {
namespace {

// A pair of button faces: the down face's id, the up face's id is the next one.
struct FacePair {
    int downId;
    int width;
    int height;
    Depth depth;
    FaceFamily family;
};

constexpr FacePair FACE_PAIRS[] = {
    {308, 123, 23, Depth::Eight, FaceFamily::Slate},
    {310, 63, 23, Depth::Eight, FaceFamily::Slate},
    {312, 80, 30, Depth::Four, FaceFamily::Slate},
    {314, 120, 30, Depth::Four, FaceFamily::Slate},
    {316, 89, 30, Depth::Four, FaceFamily::Slate},
    {320, 29, 30, Depth::Four, FaceFamily::Slate},
    {322, 86, 26, Depth::Eight, FaceFamily::NightGoldRule},
    {324, 251, 30, Depth::Four, FaceFamily::Slate},
    {326, 128, 30, Depth::Four, FaceFamily::Slate},
    {328, 133, 25, Depth::Eight, FaceFamily::NightGoldRule},
    {332, 77, 26, Depth::Eight, FaceFamily::Pewter},
    {334, 125, 30, Depth::Four, FaceFamily::Slate},
};

struct VideoPicture {
    int id;
    VideoFace face;
};

constexpr VideoPicture VIDEO_PICTURES[] = {
    {340, VideoFace::FullScreen}, {400, VideoFace::OffDown}, {401, VideoFace::OnDown},
    {403, VideoFace::OffUp},      {404, VideoFace::OnUp},
};

constexpr int TILE_ID = 330;
constexpr int TITLE_ID = 331;

std::string DataPath(const std::string& folder, int id, const char* extension) {
    return folder + "/data_" + std::to_string(id) + extension;
}

bool Report(bool ok, const std::string& path) {
    if (!ok) std::fprintf(stderr, "title_art: could not write %s\n", path.c_str());
    return ok;
}

bool WritePicture(const std::string& folder, int id, const Canvas& canvas, Depth depth) {
    const std::string path = DataPath(folder, id, ".bmp");
    return Report(WriteBmpFile(path, canvas, depth), path);
}

int Run(const std::string& folder, const TitleFonts& fonts) {
    bool ok = true;
    const std::string palettePath = DataPath(folder, 300, ".pal");
    ok = Report(WriteRiffPaletteFile(palettePath), palettePath) && ok;

    for (const FacePair& pair : FACE_PAIRS) {
        const FaceShading shading = (pair.depth == Depth::Eight) ? FaceShading::Smooth : FaceShading::Flat;
        const Canvas down = DrawButtonFace(pair.width, pair.height, pair.family, FaceState::Down, shading);
        const Canvas up = DrawButtonFace(pair.width, pair.height, pair.family, FaceState::Up, shading);
        ok = WritePicture(folder, pair.downId, down, pair.depth) && ok;
        ok = WritePicture(folder, pair.downId + 1, up, pair.depth) && ok;
    }
    for (const VideoPicture& picture : VIDEO_PICTURES) {
        ok = WritePicture(folder, picture.id, DrawVideoFace(picture.face), Depth::Eight) && ok;
    }
    ok = WritePicture(folder, TILE_ID, DrawBackgroundTile(), Depth::Four) && ok;

    std::optional<Canvas> title = DrawTitlePicture(fonts);
    if (!title) {
        std::fprintf(stderr, "title_art: cannot open the fonts %s and %s\n", fonts.italic.c_str(), fonts.bold.c_str());
        return 1;
    }
    ok = WritePicture(folder, TITLE_ID, *title, Depth::Eight) && ok;

    for (const CursorPicture& cursor : TitleCursors()) {
        const std::string path = folder + "/cursor_" + std::to_string(cursor.id) + ".cur";
        ok = Report(WriteCursorFile(path, cursor), path) && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace title_art

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: title_art OUT_DIR ITALIC_FONT BOLD_FONT\n");
        return 1;
    }
    return title_art::Run(argv[1], title_art::TitleFonts{argv[2], argv[3]});
}
