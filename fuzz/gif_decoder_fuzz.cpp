// gif_decoder_fuzz.cpp: any bytes as a GIF file, read by LoadGifBitmap and drawn by DrawGifFile
// into a panel: no fault, no sanitizer report, no block left behind, and both agree on whether
// the file is taken.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_panel.h"
#include "korivan/pictures/gif_bitmap.h"
#include "korivan/pictures/gif_renderer.h"
#include "platform/api/kernel_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzPanel& panel = fuzz::Panel();
    fuzz::Machine().Write("IN.GIF", data, size);
    std::size_t blocks = platform::kernel::LiveGlobalBlocks();
    HGLOBAL bitmap = LoadGifBitmap("C:\\IN.GIF");
    if (bitmap != 0) GlobalFree(bitmap);
    WORD drawn = DrawGifFile(panel.Window(), panel.Dc(), "C:\\IN.GIF");
    fuzz::CheckNothingLeft(blocks);
    if ((drawn != 0) != (bitmap != 0)) {
        std::fprintf(stderr, "DrawGifFile and LoadGifBitmap disagree\n");
        std::abort();
    }
    return 0;
}
