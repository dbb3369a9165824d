// bmp_renderer_fuzz.cpp: any bytes as a BMP file drawn by DrawBmpFile into a panel: no fault, no
// sanitizer report, no block left behind, and a refusal draws nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_panel.h"
#include "korivan/pictures/bmp_renderer.h"
#include "platform/gdi/screen_access.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzPanel& panel = fuzz::Panel();
    fuzz::Machine().Write("IN.BMP", data, size);
    std::size_t blocks = platform::kernel::LiveGlobalBlocks();
    std::uint64_t generation = platform::gdi::ScreenGeneration();
    WORD drawn = DrawBmpFile(panel.Window(), panel.Dc(), "C:\\IN.BMP");
    fuzz::CheckNothingLeft(blocks);
    if (drawn == 0 && platform::gdi::ScreenGeneration() != generation) {
        std::fprintf(stderr, "a refused file changed the screen\n");
        std::abort();
    }
    return 0;
}
