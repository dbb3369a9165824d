// pictures_bench.cpp: the picture readers against their yardsticks, in decoded bytes a second.
// Every side reads the file from disk (open, read, close) as well as decoding it.
//   gif/ours/FILE    LoadGifBitmap: the first image into the packed bitmap
//   gif/wuffs/FILE   Wuffs, the fastest GIF decoder published, at its fastest (wuffs_gif.h); only
//                    where its folder (../shared/yardsticks/wuffs) was there at the build
//   gif/giflib/FILE  giflib's DGifSlurp of the same file
//   bmp/ours/FILE    DrawBmpFile of a 640 x 480 8-bit file on the palette and true-colour displays
//   bmp/limit/FILE   the least any renderer must do: the file read in one call into a page-aligned
//                    buffer, each pixel turned through a 256-entry table into the screen's rows
//                    (the rows flipped, as the file keeps them bottom-up)
// Corpus files with extension blocks before their image are benchmarked without them (the reader
// refuses them otherwise). The runs are repeated and interleaved, so that the two sides of a
// ratio are timed close together on a machine whose speed moves; after the run the ratios are
// printed, each the median of the repetitions' ratios with the least and greatest of them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gif_lib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#ifdef KORIVAN_WUFFS_YARDSTICK
#include "bench/wuffs_gif.h"
#endif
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
                                 "hibiscus.primitive.gif", "test.colors.gif"}) {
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

#ifdef KORIVAN_WUFFS_YARDSTICK
void GifWuffs(benchmark::State& state, const std::string& name) {
    std::string path = (BenchFiles().folder / name).string();
    for (auto _ : state) {
        std::uint8_t sample = 0;
        if (WuffsReadGifFile(path.c_str(), &sample) == 0) {
            state.SkipWithError("Wuffs refused the file");
            break;
        }
        benchmark::DoNotOptimize(sample);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchFiles().pixels[name]));
}
#endif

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

// Bytes at a page boundary, as the kernel copies a read fastest into them.
class PageBuffer {
public:
    explicit PageBuffer(std::size_t bytes)
        : m_data(static_cast<std::uint8_t*>(std::aligned_alloc(PAGE, (bytes + PAGE - 1) / PAGE * PAGE))) {
        if (m_data == nullptr) std::abort();
    }
    ~PageBuffer() { std::free(m_data); }
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    std::uint8_t* Data() const { return m_data; }

private:
    static constexpr std::size_t PAGE = 4096;
    std::uint8_t* m_data;
};

// Each index's byte in a table of 256, eight indices loaded at once and eight bytes stored.
void TranslateToBytes(const std::uint8_t* in, const std::uint8_t* table, std::uint8_t* out, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t indices = 0;
        std::memcpy(&indices, in + i, 8);
        std::uint64_t bytes = 0;
        for (int k = 0; k < 8; ++k) bytes |= std::uint64_t{table[(indices >> (8 * k)) & 0xFF]} << (8 * k);
        std::memcpy(out + i, &bytes, 8);
    }
    for (; i < count; ++i) out[i] = table[in[i]];
}

void TranslateToWords(const std::uint8_t* in, const std::uint32_t* table, std::uint32_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = table[in[i]];
}

constexpr int BMP_WIDTH = 640;
constexpr int BMP_HEIGHT = 480;
constexpr std::size_t BMP_ROWS_AT = 14 + 40 + 1024;

void BmpLimit(benchmark::State& state, platform::DisplayMode display) {
    bool words = display == platform::DisplayMode::TrueColor;
    std::uint32_t wordTable[256];
    std::uint8_t byteTable[256];
    for (int i = 0; i < 256; ++i) {
        wordTable[i] = 0x010203u * static_cast<std::uint32_t>(i);
        byteTable[i] = static_cast<std::uint8_t>(255 - i);
    }
    std::string path = (BenchFiles().folder / BenchFiles().bmp).string();
    constexpr std::size_t PIXELS = std::size_t{BMP_WIDTH} * BMP_HEIGHT;
    constexpr std::size_t FILE_BYTES = BMP_ROWS_AT + PIXELS;
    PageBuffer file(FILE_BYTES);
    PageBuffer screen(PIXELS * (words ? 4 : 1));  // the screen's rows, top first
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_RDONLY);
        ssize_t got = fd >= 0 ? ::read(fd, file.Data(), FILE_BYTES) : -1;
        if (fd >= 0) ::close(fd);
        if (got != static_cast<ssize_t>(FILE_BYTES)) {
            state.SkipWithError("the picture cannot be read");
            break;
        }
        const std::uint8_t* rows = file.Data() + BMP_ROWS_AT;
        for (int y = 0; y < BMP_HEIGHT; ++y) {
            const std::uint8_t* row = rows + std::size_t{BMP_HEIGHT - 1 - static_cast<unsigned>(y)} * BMP_WIDTH;
            std::size_t at = std::size_t{static_cast<unsigned>(y)} * BMP_WIDTH;
            if (words) {
                TranslateToWords(row, wordTable, reinterpret_cast<std::uint32_t*>(screen.Data()) + at, BMP_WIDTH);
            } else {
                TranslateToBytes(row, byteTable, screen.Data() + at, BMP_WIDTH);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * BMP_WIDTH * BMP_HEIGHT);
}

// The goals, as ratios of rates: ours at least `atLeast` times Wuffs' rate.
struct Goal {
    const char* file;
    double atLeast;
};
constexpr Goal WUFFS_GOALS[] = {
    {"harvesters.gif", 1.1},         {"hibiscus.regular.gif", 1.1}, {"hibiscus.primitive.gif", 1.0},
    {"test.colors.gif", 1.0},        {"screen-640x480-16.gif", 1.0}, {"hat.gif", 0.8},
    {"bricks-gray.gif", 0.8},        {"bricks-nodither.gif", 0.8},  {"hippopotamus.regular.gif", 0.5},
    {"pjw-thumbnail.gif", 0.5},
};
// BMP: ours takes at most this times the limit's time (the limit's rate over ours).
constexpr double BMP_GOAL_AT_MOST = 1.2;

// One line of ratios; `goal` 0 when the pair has none.
void PrintRatio(std::FILE* out, const char* kind, const std::string& file, const char* sides,
                const bench::RatioSpread& r, const char* goalWord, double goal) {
    std::fprintf(out, "  %s %-36s %-14s = %.2f (%.2f-%.2f)", kind, file.c_str(), sides, r.median, r.low, r.high);
    if (goal > 0) std::fprintf(out, "  goal: %s %.1f", goalWord, goal);
    std::fprintf(out, "\n");
}

double GifGoal(const std::string& file) {
    for (const Goal& goal : WUFFS_GOALS) {
        if (file == goal.file) return goal.atLeast;
    }
    return 0;
}

void PrintRatios(const bench::Measured& measured, std::FILE* out) {
    std::fprintf(out, "\nRatios of bytes per second: the median of the repetitions' ratios (least-greatest)\n");
    for (const auto& [name, rate] : measured.rates) {
        bench::RatioSpread r;
        if (name.rfind("gif/ours/", 0) == 0) {
            std::string file = name.substr(9);
            if (bench::RatioOf(measured, name, "gif/wuffs/" + file, r)) {
                PrintRatio(out, "gif", file, "ours / wuffs", r, "at least", GifGoal(file));
            }
            if (bench::RatioOf(measured, name, "gif/giflib/" + file, r)) {
                PrintRatio(out, "gif", file, "ours / giflib", r, "", 0);
            }
        } else if (name.rfind("bmp/ours/", 0) == 0) {
            std::string file = name.substr(9);
            if (bench::RatioOf(measured, "bmp/limit/" + file, name, r)) {
                PrintRatio(out, "bmp", file, "limit / ours", r, "at most", BMP_GOAL_AT_MOST);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Files& files = BenchFiles();
    for (const std::string& name : files.gifs) {
        benchmark::RegisterBenchmark(("gif/ours/" + name).c_str(), GifOurs, name);
#ifdef KORIVAN_WUFFS_YARDSTICK
        benchmark::RegisterBenchmark(("gif/wuffs/" + name).c_str(), GifWuffs, name);
#endif
        benchmark::RegisterBenchmark(("gif/giflib/" + name).c_str(), GifGiflib, name);
    }
    for (auto [display, label] : {std::pair{platform::DisplayMode::Palette256, "palette"},
                                  {platform::DisplayMode::TrueColor, "truecolor"}}) {
        std::string file = files.bmp + "@" + label;
        benchmark::RegisterBenchmark(("bmp/ours/" + file).c_str(), BmpOurs, display);
        benchmark::RegisterBenchmark(("bmp/limit/" + file).c_str(), BmpLimit, display);
    }
    return bench::RunRepeatedWithSpreads(argc, argv, "bytes_per_second", PrintRatios);
}
