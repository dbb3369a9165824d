// main.cpp: demo_pictures, the painter of the demo title's gallery pictures.
//   demo_pictures OUT_DIR FONT_FILE
// writes every picture of DemoPictures() into OUT_DIR under its file name, lettered with the
// font. The same font file gives the same files: the pictures kept in titles/starvale-demo/ were
// written by it, and are written again by
//   demo_pictures titles/starvale-demo /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
// Exit status 0 when every file was written, 1 otherwise (with a line on stderr).
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/file_forms/byte_sink.h"
#include "tools/demo_pictures/demo_pictures.h"

namespace demo_pictures {

using file_forms::WriteWholeFile;
namespace {

bool WritePicture(const std::string& folder, const DemoPicture& picture, Lettering& lettering) {
    const std::string path = folder + "/" + picture.fileName;
    const auto bytes = EncodeFile(picture.paint(lettering), picture.form);
    if (!bytes) {
        std::fprintf(stderr, "demo_pictures: %s does not fit its file form\n", picture.fileName);
        return false;
    }
    if (!WriteWholeFile(path, *bytes)) {
        std::fprintf(stderr, "demo_pictures: could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

int Run(const std::string& folder, const std::string& fontPath) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "demo_pictures: %s is not a folder\n", folder.c_str());
        return 1;
    }
    auto lettering = Lettering::Open(fontPath);
    if (!lettering) {
        std::fprintf(stderr, "demo_pictures: cannot open the font %s\n", fontPath.c_str());
        return 1;
    }
    bool ok = true;
    for (const DemoPicture& picture : DemoPictures()) ok = WritePicture(folder, picture, *lettering) && ok;
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace demo_pictures

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: demo_pictures OUT_DIR FONT_FILE\n");
        return 1;
    }
    return demo_pictures::Run(argv[1], argv[2]);
}
