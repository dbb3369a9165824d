// pictures_bench.cpp: the picture readers against their yardsticks, in decoded bytes a second.
//   gif/ours/FILE    LoadGifBitmap: the first image into the packed bitmap
//   gif/giflib/FILE  giflib's DGifSlurp of the same file
//   bmp/ours/FILE    DrawBmpFile of a 640 x 480 8-bit file on the palette and true-colour displays
//   bmp/limit/FILE   reading that file into memory and writing each pixel into the screen through
//                    a 256-entry colour table: the least any renderer must do
// Corpus files with extension blocks before their image are benchmarked without them (the reader
// refuses them otherwise). After the run the ratios are printed: ours / giflib and ours / limit.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench/gif_encoder.h"
#include "korivan/host/library_state.h"
#include "korivan/pictures/bmp_renderer.h"
#include "korivan/pictures/gif_bitmap.h"
#include "bench/ratio_reporter.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/screen.h"
#include "tests/korivan/pictures/gif_leading_extensions.h"
#include "tests/korivan/pictures/panel_stand_in.h"

namespace {

namespace fs = std::filesystem;

const fs::path CORPUS = KORIVAN_CORPUS;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A 640 x 480 crop of a corpus picture, written again with our encoder.
std::string Crop640x480(const fs::path& source, int tableBits) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(source.c_str(), &error);
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK) std::abort();
    const SavedImage& image = gif->SavedImages[0];
    const ColorMapObject* map = image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    bench::GifPicture p;
    p.width = 640;
    p.height = 480;
    p.tableBits = tableBits;
    for (int i = 0; i < (1 << tableBits); ++i) {
        const GifColorType& c = map->Colors[i % map->ColorCount];
        p.rgb.insert(p.rgb.end(), {c.Red, c.Green, c.Blue});
    }
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            p.indices.push_back(image.RasterBits[(y % image.ImageDesc.Height) * image.ImageDesc.Width + x % image.ImageDesc.Width]);
        }
    }
    DGifCloseFile(gif, &error);
    return bench::EncodeGif(p);
}

// The folder drive C: maps: the benchmarked files, written once.
struct Files {
    fs::path folder = fs::temp_directory_path() / ("korivan-bench-" + std::to_string(::getpid()));
    std::vector<std::string> gifs;
    std::map<std::string, std::uint64_t> pixels;
    std::string bmp = "picture-640x480-8bit.bmp";

    Files() {
        fs::create_directories(folder);
        for (const char* name : {"harvesters.gif", "hat.gif", "hippopotamus.regular.gif", "bricks-gray.gif",
                                 "bricks-nodither.gif", "pjw-thumbnail.gif", "hibiscus.regular.gif",
                                 "hibiscus.primitive.gif"}) {
            WriteBytes(folder / name, picture_test::WithoutLeadingExtensions(ReadBytes(CORPUS / "gif/good" / name)));
            gifs.push_back(name);
        }
        WriteBytes(folder / "photo-640x480-256.gif", Crop640x480(CORPUS / "gif/good/harvesters.gif", 8));
        WriteBytes(folder / "screen-640x480-16.gif", Crop640x480(CORPUS / "gif/good/test.colors.gif", 4));
        gifs.push_back("photo-640x480-256.gif");
        gifs.push_back("screen-640x480-16.gif");
        for (const std::string& name : gifs) {
            int error = 0;
            GifFileType* gif = DGifOpenFileName((folder / name).c_str(), &error);
            if (gif == nullptr || DGifSlurp(gif) != GIF_OK) std::abort();
            pixels[name] = static_cast<std::uint64_t>(gif->SavedImages[0].ImageDesc.Width) *
                           static_cast<std::uint64_t>(gif->SavedImages[0].ImageDesc.Height);
            DGifCloseFile(gif, &error);
        }
        WriteBytes(folder / bmp, Bmp640x480());
    }
    ~Files() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // An 8-bit 640 x 480 picture with a 256-entry table, made of the photo crop's pixels.
    std::string Bmp640x480() {
        std::string file(14 + 40 + 1024 + 640 * 480, '\0');
        auto put32 = [&file](std::size_t at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(v >> (8 * i));
        };
        file[0] = 'B', file[1] = 'M';
        put32(2, static_cast<std::uint32_t>(file.size()));
        put32(10, 14 + 40 + 1024);
        put32(14, 40);
        put32(18, 640);
        put32(22, 480);
        file[26] = 1, file[28] = 8;
        for (int i = 0; i < 256; ++i) {
            file[54 + 4 * i] = static_cast<char>(i), file[55 + 4 * i] = static_cast<char>(255 - i), file[56 + 4 * i] = static_cast<char>(i * 3);
        }
        for (int i = 0; i < 640 * 480; ++i) file[1078 + i] = static_cast<char>((i * 7 + i / 640 * 3) & 0xFF);
        return file;
    }
};

Files& BenchFiles() {
    static Files files;
    return files;
}

platform::MachineConfig MachineOn(platform::DisplayMode display) {
    platform::MachineConfig config;
    config.display = display;
    config.drives = {{'C', BenchFiles().folder}};
    return config;
}

void GifOurs(benchmark::State& state, const std::string& name) {
    platform::Machine machine(MachineOn(platform::DisplayMode::Palette256));
    std::string path = "C:\\" + name;
    for (auto _ : state) {
        HGLOBAL bitmap = LoadGifBitmap(path.c_str());
        if (bitmap == 0) {
            state.SkipWithError("our reader refused the file");
            break;
        }
        GlobalFree(bitmap);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchFiles().pixels[name]));
}

void GifGiflib(benchmark::State& state, const std::string& name) {
    std::string path = (BenchFiles().folder / name).string();
    for (auto _ : state) {
        int error = 0;
        GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
        if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
            state.SkipWithError("giflib refused the file");
            break;
        }
        benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits[0]);
        DGifCloseFile(gif, &error);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchFiles().pixels[name]));
}

constexpr HINSTANCE BENCH_VIEWER_INSTANCE = 0x0B00;

// A machine with a full-screen panel of an attached instance, as the title draws pictures.
struct PanelMachine {
    platform::Machine machine;
    HWND window = 0;
    HDC dc = 0;
    explicit PanelMachine(platform::DisplayMode display) : machine(MachineOn(display)) {
        ClearLibraryState();
        if (display == platform::DisplayMode::Palette256) Library().paletteInUse = 1;
        InstanceSlot().viewerInstance = BENCH_VIEWER_INSTANCE;
        window = picture_panel::CreatePanelWindow("BenchPanel");
        dc = GetDC(window);
        picture_panel::HangPanelRecord(window, BENCH_VIEWER_INSTANCE);
    }
    ~PanelMachine() {
        ReleaseDC(window, dc);
        picture_panel::FreePanelRecord(window);
        DestroyWindow(window);
        if (InstanceSlot().picturePalette != 0) DeleteObject(InstanceSlot().picturePalette);
        ClearLibraryState();
    }
};

void BmpOurs(benchmark::State& state, platform::DisplayMode display) {
    PanelMachine panel(display);
    std::string path = "C:\\" + BenchFiles().bmp;
    for (auto _ : state) {
        if (DrawBmpFile(panel.window, panel.dc, path.c_str()) != 1) {
            state.SkipWithError("not drawn");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 640 * 480);
}

void BmpLimit(benchmark::State& state, platform::DisplayMode display) {
    PanelMachine panel(display);
    platform::gdi::Surface& screen = platform::Sys().Gdi().GetScreen().Pixels();
    std::uint32_t table[256];
    for (int i = 0; i < 256; ++i) table[i] = display == platform::DisplayMode::TrueColor ? 0x010203u * i : i;
    std::string path = (BenchFiles().folder / BenchFiles().bmp).string();
    std::vector<std::uint8_t> file(14 + 40 + 1024 + 640 * 480);
    for (auto _ : state) {
        std::FILE* in = std::fopen(path.c_str(), "rb");
        std::size_t got = std::fread(file.data(), 1, file.size(), in);
        std::fclose(in);
        benchmark::DoNotOptimize(got);
        const std::uint8_t* rows = file.data() + 1078;
        for (int y = 0; y < 480; ++y) {
            const std::uint8_t* row = rows + (479 - y) * 640;
            for (int x = 0; x < 640; ++x) screen.Set(x, y, table[row[x]]);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 640 * 480);
}

void PrintRatios(const bench::Rates& rates, std::FILE* out) {
    std::fprintf(out, "\nRatios (bytes per second):\n");
    for (const auto& [name, rate] : rates) {
        if (name.rfind("gif/ours/", 0) == 0) {
            std::string file = name.substr(9);
            auto theirs = rates.find("gif/giflib/" + file);
            if (theirs != rates.end() && theirs->second > 0) {
                std::fprintf(out, "  gif %-28s ours / giflib = %.2f\n", file.c_str(), rate / theirs->second);
            }
        } else if (name.rfind("bmp/ours/", 0) == 0) {
            std::string file = name.substr(9);
            auto limit = rates.find("bmp/limit/" + file);
            if (limit != rates.end() && rate > 0) {
                std::fprintf(out, "  bmp %-28s limit / ours = %.2f (goal: at most 1.3)\n", file.c_str(), limit->second / rate);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Files& files = BenchFiles();
    for (const std::string& name : files.gifs) {
        benchmark::RegisterBenchmark(("gif/ours/" + name).c_str(), GifOurs, name);
        benchmark::RegisterBenchmark(("gif/giflib/" + name).c_str(), GifGiflib, name);
    }
    for (auto [display, label] : {std::pair{platform::DisplayMode::Palette256, "palette"},
                                  {platform::DisplayMode::TrueColor, "truecolor"}}) {
        std::string file = files.bmp + "@" + label;
        benchmark::RegisterBenchmark(("bmp/ours/" + file).c_str(), BmpOurs, display);
        benchmark::RegisterBenchmark(("bmp/limit/" + file).c_str(), BmpLimit, display);
    }
    return bench::RunWithRatios(argc, argv, "bytes_per_second", PrintRatios);
}
