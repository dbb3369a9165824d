// demo_video_main.cpp: make_demo_video, the writer of the demo title's own video.
//   make_demo_video OUT_FILE
// writes "A Night over StarVALE" (night_animation.h) with its chime melody (chime_melody.h) as an
// AVI file of 8-bit palettised Microsoft Video 1 (video1_encoder.h) and PCM 8-bit mono sound at
// 11025 Hz. The film carries one colour table of its own (film_palette.h), no more than the 236
// entries a palette display leaves beside its 20 static colours, so that it shows there exactly
// as it does on a true-colour display. The frames take it through an ordered dither, which keeps
// what holds still in the same indices from frame to frame, for the encoder to skip.
// The title is lettered in the font the build found (DejaVu Serif); the same font gives the same
// file, byte for byte. The file kept in the demo title's folder was written, and is written
// again, by
//   make_demo_video titles/starvale-demo/STARVALE.AVI
// Exit status 0 when the file was written, 1 otherwise (with a line on stderr).
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo_pictures/lettering.h"
#include "tools/demo_pictures/ordered_dither.h"
#include "tools/file_forms/byte_sink.h"
#include "tools/videos/avi_file.h"
#include "tools/videos/chime_melody.h"
#include "tools/videos/film_palette.h"
#include "tools/videos/night_animation.h"
#include "tools/videos/video1_encoder.h"

namespace videos {
namespace {

constexpr int PALETTE_SIZE = 236;
// The dither's reach, in channel levels: about the step between neighbouring entries of the
// sky's shading, enough to hide the steps and no more.
constexpr double DITHER_SPREAD = 3;
// A key frame a second. A byte is priced at an error of 20 (every channel of seven pixels a level
// out): that halves the file against coding every block as closely as it can, and the frames come
// out as close to the painting.
constexpr Video1Settings VIDEO1{NIGHT_FRAMES_PER_SECOND, 20};

constexpr PcmFormat SOUND{1, 11025, 8};

std::vector<demo_pictures::Rgb> FitPalette(const NightAnimation& night) {
    FilmPalette palette;
    for (int i = 0; i < NIGHT_FRAMES; ++i) palette.Add(night.Frame(i));
    return palette.Fit(PALETTE_SIZE);
}

std::vector<Rgb> AsVideoColours(const std::vector<demo_pictures::Rgb>& table) {
    std::vector<Rgb> colours;
    for (const demo_pictures::Rgb& c : table) colours.push_back({c.r, c.g, c.b});
    return colours;
}

std::optional<AviVideo> EncodeNight(demo_pictures::Lettering& lettering) {
    const NightAnimation night(lettering);
    const std::vector<demo_pictures::Rgb> table = FitPalette(night);
    AviVideo video{.handler = "CRAM", .compression = FourCc("CRAM"), .width = NIGHT_WIDTH, .height = NIGHT_HEIGHT,
                   .bitsPerPixel = 8, .colours = AsVideoColours(table), .framesPerSecond = NIGHT_FRAMES_PER_SECOND,
                   .frames = {}};
    Video1FilmEncoder encoder(NIGHT_WIDTH, NIGHT_HEIGHT, video.colours, VIDEO1);
    for (int i = 0; i < NIGHT_FRAMES; ++i) {
        auto frame = encoder.Encode(demo_pictures::MapToTable(night.Frame(i), table, DITHER_SPREAD).indices);
        if (!frame) return std::nullopt;
        video.frames.push_back(std::move(*frame));
    }
    return video;
}

int Run(const std::string& path) {
    auto lettering = demo_pictures::Lettering::Open(KORIVAN_DEMO_PICTURE_FONT);
    if (!lettering) {
        std::fprintf(stderr, "make_demo_video: cannot open the font %s\n", KORIVAN_DEMO_PICTURE_FONT);
        return 1;
    }
    const auto video = EncodeNight(*lettering);
    if (!video) {
        std::fprintf(stderr, "make_demo_video: could not encode the frames\n");
        return 1;
    }
    const double seconds = static_cast<double>(NIGHT_FRAMES) / NIGHT_FRAMES_PER_SECOND;
    const auto bytes = WriteAvi(*video, AviSound{SOUND, ChimeMelodyBytes(SOUND.samplesPerSecond, seconds)});
    if (!bytes || !file_forms::WriteWholeFile(path, *bytes)) {
        std::fprintf(stderr, "make_demo_video: could not write %s\n", path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace videos

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_video OUT_FILE\n");
        return 1;
    }
    return videos::Run(argv[1]);
}
