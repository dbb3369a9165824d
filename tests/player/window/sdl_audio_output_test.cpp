// sdl_audio_output_test.cpp: the window's sound output on SDL's dummy audio driver: the clips
// MMSYSTEM hands it in every PCM form are taken, a clip whose bytes are not all there is refused,
// and stopping, pausing and resuming streams (known or not) is safe while the device runs.
#include "player/window/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace player {
namespace {

platform::mmsystem::PcmClip Clip(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::size_t frames) {
    platform::mmsystem::PcmClip clip;
    clip.format = {channels, rate, bits, static_cast<std::uint16_t>(channels * bits / 8)};
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(frames * clip.format.blockAlign, 0x80);
    clip.samples = bytes;
    clip.length = bytes->size();
    clip.durationMs = frames * 1000 / rate;
    return clip;
}

class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        output = SdlAudioOutput::Open(error);
        ASSERT_NE(output, nullptr) << error;
    }
    std::unique_ptr<SdlAudioOutput> output;
};

TEST_F(SdlAudioOutputTest, TakesEveryPcmFormAndRefusesAClipWithoutItsBytes) {
    EXPECT_TRUE(output->Start(1, Clip(1, 11025, 8, 11025)));
    EXPECT_TRUE(output->Start(2, Clip(2, 22050, 16, 2205)));
    EXPECT_TRUE(output->Start(3, Clip(1, 44100, 16, 441)));

    platform::mmsystem::PcmClip cut = Clip(1, 11025, 8, 100);
    cut.offset = 50;  // 50 + 100 bytes of a 100-byte chunk
    EXPECT_FALSE(output->Start(4, cut));
    platform::mmsystem::PcmClip none = Clip(1, 11025, 8, 100);
    none.samples.reset();
    EXPECT_FALSE(output->Start(5, none));
}

TEST_F(SdlAudioOutputTest, StreamsStopPauseAndResumeWhileTheDevicePlays) {
    ASSERT_TRUE(output->Start(1, Clip(1, 11025, 8, 11025)));
    ASSERT_TRUE(output->Start(2, Clip(1, 11025, 8, 11025)));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    output->Pause(1);
    output->Stop(2);
    output->Stop(2);
    output->Resume(1);
    output->Pause(99);
    output->Resume(99);
    output->Stop(99);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    output->Stop(1);
}

}  // namespace
}  // namespace player
