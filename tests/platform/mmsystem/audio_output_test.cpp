// audio_output_test.cpp: the seam to the machine's sound: an output installed in place of the
// headless sink (as the player installs its SDL one) is handed every sound, sndPlaySound's and
// MCI's, with the very samples of the file, and told when each stops, pauses and resumes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/api/mmsystem_mci.h"
#include "platform/api/mmsystem_wave.h"
#include "platform/mmsystem/audio_output.h"
#include "tests/platform/mmsystem/media_builder.h"
#include "tests/platform/mmsystem/mm_fixture.h"

namespace {

using namespace testsupport;
using namespace platform::mmsystem;

// What an output was told, one line a call: "start 1 C:\A.WAV 0+2205", "pause 1", ...
class ScriptedOutput final : public AudioOutput {
public:
    explicit ScriptedOutput(std::vector<std::string>& calls, std::vector<std::string>& heard)
        : m_calls(calls), m_heard(heard) {}
    bool Start(StreamId id, const PcmClip& clip) override {
        m_calls.push_back("start " + std::to_string(id) + " " + clip.source + " " + std::to_string(clip.offset) + "+" +
                          std::to_string(clip.length));
        m_heard.emplace_back(clip.samples->begin() + static_cast<std::ptrdiff_t>(clip.offset),
                             clip.samples->begin() + static_cast<std::ptrdiff_t>(clip.offset + clip.length));
        return true;
    }
    void Stop(StreamId id) override { m_calls.push_back("stop " + std::to_string(id)); }
    void Pause(StreamId id) override { m_calls.push_back("pause " + std::to_string(id)); }
    void Resume(StreamId id) override { m_calls.push_back("resume " + std::to_string(id)); }

private:
    std::vector<std::string>& m_calls;
    std::vector<std::string>& m_heard;
};

// 100 ms of 8-bit mono at 22050 Hz whose every byte tells where it is.
std::string Ramp() {
    std::string samples;
    for (int i = 0; i < 2205; ++i) samples.push_back(static_cast<char>(i % 251));
    return samples;
}

class InstalledOutput : public ::testing::Test {
protected:
    InstalledOutput() {
        mm.Write("RAMP.WAV", Riff("WAVE", Chunk("fmt ", FormatBody({1, 1, 22050, 8})) + Chunk("data", Ramp())));
        SetAudioOutput(std::make_unique<ScriptedOutput>(calls, heard));
    }
    MmMachine mm;
    std::vector<std::string> calls, heard;
};

TEST_F(InstalledOutput, HearsSndPlaySoundWithTheFilesSamples) {
    ASSERT_EQ(sndPlaySound("C:\\RAMP.WAV", SND_SYNC), TRUE);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1 C:\\RAMP.WAV 0+2205", "stop 1"}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Ramp());
    EXPECT_EQ(mm.Now(), 100u);
}

TEST_F(InstalledOutput, HearsMciPlaybackFromWhereItStartsAndItsPauses) {
    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = "WAVEAUDIO";
    open.lpstrElementName = "C:\\RAMP.WAV";
    ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, Parms(open)), 0u);
    MCI_PLAY_PARMS play{};
    play.dwFrom = 40;
    ASSERT_EQ(mciSendCommand(open.wDeviceID, MCI_PLAY, MCI_FROM, Parms(play)), 0u);
    mm.Run(20);
    ASSERT_EQ(mciSendCommand(open.wDeviceID, MCI_PAUSE, MCI_WAIT, 0), 0u);
    ASSERT_EQ(mciSendCommand(open.wDeviceID, MCI_RESUME, 0, 0), 0u);
    mm.Run(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1 C:\\RAMP.WAV 882+1323", "pause 1", "resume 1", "stop 1"}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Ramp().substr(882));
}

TEST_F(InstalledOutput, PuttingTheHeadlessSinkBackLeavesTheOldOutputUntold) {
    ASSERT_EQ(sndPlaySound("C:\\RAMP.WAV", SND_ASYNC), TRUE);
    SetAudioOutput(nullptr);
    ASSERT_NE(HeadlessSink(), nullptr);
    mm.Run(200);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1 C:\\RAMP.WAV 0+2205"}));
    ASSERT_EQ(sndPlaySound("C:\\RAMP.WAV", SND_SYNC), TRUE);
    EXPECT_EQ(HeadlessSink()->Streams().size(), 1u);
}

}  // namespace
