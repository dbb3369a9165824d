// block_decoders_fuzz.cpp: any bytes as frames of the platform's own Video 1 or Cinepak decoder,
// straight, without the AVI file around them that the AVI target needs to reach them: no fault,
// no sanitizer report, every write inside the frame. The first byte picks the codec (Video 1 at 8
// or 16 bits, Cinepak), the next two the frame's size, then each frame is a 16-bit length
// (little-endian) and that many bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/mmsystem/cinepak_decoder.h"
#include "platform/mmsystem/video1_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::mmsystem;
    if (size < 3) return 0;
    int codec = data[0] % 3;
    std::uint32_t width = 1u + data[1] % 96u;
    std::uint32_t height = 1u + data[2] % 96u;
    std::unique_ptr<BlockDecoder> decoder;
    if (codec == 2) {
        width = (width + 3) / 4 * 4;  // the sizes it takes
        height = (height + 3) / 4 * 4;
        decoder = std::make_unique<CinepakDecoder>(width, height);
    } else {
        decoder = std::make_unique<Video1Decoder>(width, height, codec == 0 ? 8 : 16);
    }
    std::span<const std::uint8_t> rest(data + 3, size - 3);
    while (rest.size() >= 2) {
        std::size_t length = rest[0] | static_cast<std::size_t>(rest[1]) << 8;
        rest = rest.subspan(2);
        std::span<const std::uint8_t> frame = rest.first(length < rest.size() ? length : rest.size());
        rest = rest.subspan(frame.size());
        decoder->ClearChanges();
        decoder->Decode(frame);
        VideoFrame shown;
        decoder->Describe(shown);
        if (shown.width != width || shown.height != height || shown.changedBlocks == nullptr) __builtin_trap();
    }
    return 0;
}
