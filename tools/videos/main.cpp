// main.cpp: make_videos, the writer of the small test videos the platform's MCI video device is
// tested and benchmarked with.
//   make_videos OUT_DIR
// writes every file of VideoFiles() (video_files.h) into OUT_DIR under its name. The files are
// the same, byte for byte, on every run: the encoders run on one thread, bit-exact, from pictures
// and sound computed from nothing but the frame and sample numbers.
// Exit status 0 when every file was written, 1 otherwise (with a line on stderr).
extern "C" {
#include <libavutil/log.h>
}

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/file_forms/byte_sink.h"
#include "tools/videos/video_files.h"

namespace videos {
namespace {

bool WriteVideo(const std::string& folder, const VideoFile& file) {
    const std::string path = folder + "/" + file.name;
    const auto bytes = file.make();
    if (!bytes) {
        std::fprintf(stderr, "make_videos: could not encode %s\n", file.name);
        return false;
    }
    if (!file_forms::WriteWholeFile(path, *bytes)) {
        std::fprintf(stderr, "make_videos: could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

int Run(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "make_videos: %s is not a folder\n", folder.c_str());
        return 1;
    }
    // FFmpeg's notes on how it chose to encode are not the build's business; its errors are.
    av_log_set_level(AV_LOG_ERROR);
    bool ok = true;
    for (const VideoFile& file : VideoFiles()) ok = WriteVideo(folder, file) && ok;
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace videos

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_videos OUT_DIR\n");
        return 1;
    }
    return videos::Run(argv[1]);
}
