// riff_palette_file.cpp: writes the 1048-byte file: a 12-byte RIFF header, an 8-byte chunk
// header and the 1028-byte logical palette.
// Elsewhere: the colours (title_palette.cpp).
#include "tools/title_art/riff_palette_file.h"

#include <cstdint>

#include "tools/file_forms/byte_sink.h"
#include "tools/title_art/title_palette.h"

namespace title_art {

using file_forms::ByteSink;
using file_forms::WriteWholeFile;

bool WriteRiffPaletteFile(const std::string& path) {
    constexpr std::uint32_t ENTRIES = 256;
    constexpr std::uint32_t PALETTE_VERSION = 0x0300;
    constexpr std::uint32_t CHUNK_BYTES = 4 + 4 * ENTRIES;  // version, count, entries
    constexpr std::uint32_t RIFF_BYTES = 4 + 8 + CHUNK_BYTES;  // form type, chunk header, chunk

    ByteSink out;
    out.Text("RIFF");
    out.U32(RIFF_BYTES);
    out.Text("PAL ");
    out.Text("data");
    out.U32(CHUNK_BYTES);
    out.U16(PALETTE_VERSION);
    out.U16(ENTRIES);
    for (const Rgb& c : Palette().colours) {
        out.U8(c.r);
        out.U8(c.g);
        out.U8(c.b);
        out.U8(0);
    }
    return WriteWholeFile(path, out.bytes);
}

}  // namespace title_art
