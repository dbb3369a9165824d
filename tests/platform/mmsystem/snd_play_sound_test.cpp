// snd_play_sound_test.cpp: sndPlaySound as a title uses it: synchronous sounds that hold the
// caller for their length on the virtual clock, asynchronous ones, the flags, stopping, files
// that are missing or damaged, and what reaches the audio output and the event log.
#include <gtest/gtest.h>

#include "platform/api/mmsystem_wave.h"
#include "platform/mmsystem/mmio.h"
#include "tests/platform/mmsystem/media_builder.h"
#include "platform/mmsystem/wave_file.h"
#include "tests/platform/mmsystem/mm_fixture.h"
#include "tests/support/fuzz_inputs.h"

namespace {

using namespace testsupport;
using platform::mmsystem::StreamState;

const WaveFormat MONO22{1, 1, 22050, 8};

class SndPlaySound : public ::testing::Test {
protected:
    SndPlaySound() {
        mm.Write("SND\\CHIME.WAV", WaveFile(1500, MONO22));
        mm.Write("SND\\SHORT.WAV", WaveFile(400, MONO22));
    }
    MmMachine mm;
};

TEST_F(SndPlaySound, SynchronousSoundHoldsTheCallerForItsLength) {
    EXPECT_EQ(sndPlaySound("C:\\SND\\CHIME.WAV", SND_SYNC), TRUE);
    EXPECT_EQ(mm.Now(), 1500u);

    ASSERT_EQ(mm.Sink().Streams().size(), 1u);
    const auto& stream = mm.Sink().Streams()[0];
    EXPECT_EQ(stream.source, "C:\\SND\\CHIME.WAV");
    EXPECT_EQ(stream.format.samplesPerSec, 22050u);
    EXPECT_EQ(stream.bytes, 33075u);
    EXPECT_EQ(stream.durationMs, 1500u);
    EXPECT_EQ(stream.startedAtMs, 0u);
    EXPECT_EQ(stream.stoppedAtMs, 1500u);
    EXPECT_NE(mm.LastEvent("sound").find(R"("file":"C:\\SND\\CHIME.WAV","flags":0,"result":1)"), std::string::npos)
        << mm.LastEvent("sound");
}

TEST_F(SndPlaySound, NamesFollowTheSearchRulesAndTheNodefaultFlagChangesNothingForAGoodFile) {
    EXPECT_EQ(sndPlaySound("snd\\short.wav", SND_NODEFAULT), TRUE);
    EXPECT_EQ(mm.Now(), 400u);
    EXPECT_EQ(mm.Sink().Streams().back().source, "C:\\SND\\SHORT.WAV");
}

TEST_F(SndPlaySound, AsynchronousSoundReturnsAtOnceAndEndsOnTheClock) {
    EXPECT_EQ(sndPlaySound("C:\\SND\\CHIME.WAV", SND_ASYNC), TRUE);
    EXPECT_EQ(mm.Now(), 0u);
    EXPECT_EQ(mm.Sink().PlayingCount(), 1u);
    mm.Run(1499);
    EXPECT_EQ(mm.Sink().PlayingCount(), 1u);
    mm.Run(1);
    EXPECT_EQ(mm.Sink().PlayingCount(), 0u);
    EXPECT_EQ(mm.Sink().Streams()[0].stoppedAtMs, 1500u);
}

TEST_F(SndPlaySound, ANewSoundReplacesThePlayingOneUnlessNostopIsGiven) {
    ASSERT_EQ(sndPlaySound("C:\\SND\\CHIME.WAV", SND_ASYNC), TRUE);
    mm.Run(100);
    EXPECT_EQ(sndPlaySound("C:\\SND\\SHORT.WAV", SND_ASYNC | SND_NOSTOP), FALSE);
    EXPECT_EQ(mm.Sink().Streams().size(), 1u);
    EXPECT_EQ(mm.Sink().PlayingCount(), 1u);

    EXPECT_EQ(sndPlaySound("C:\\SND\\SHORT.WAV", SND_ASYNC), TRUE);
    ASSERT_EQ(mm.Sink().Streams().size(), 2u);
    EXPECT_EQ(mm.Sink().Streams()[0].stoppedAtMs, 100u);
    EXPECT_EQ(mm.Sink().Streams()[1].state, StreamState::Playing);

    mm.Run(400);  // the short one has ended: nothing plays, so SND_NOSTOP plays
    EXPECT_EQ(sndPlaySound("C:\\SND\\SHORT.WAV", SND_ASYNC | SND_NOSTOP), TRUE);
    EXPECT_EQ(mm.Sink().Streams().size(), 3u);
}

TEST_F(SndPlaySound, ANullNameStopsTheSound) {
    ASSERT_EQ(sndPlaySound("C:\\SND\\CHIME.WAV", SND_ASYNC), TRUE);
    mm.Run(250);
    EXPECT_EQ(sndPlaySound(nullptr, 0), TRUE);
    EXPECT_EQ(mm.Sink().PlayingCount(), 0u);
    EXPECT_EQ(mm.Sink().Streams()[0].stoppedAtMs, 250u);
    EXPECT_NE(mm.LastEvent("sound").find(R"("file":null,"flags":0,"result":1)"), std::string::npos);
    // Nothing is left to end later.
    mm.Run(5000);
    EXPECT_EQ(mm.Sink().Streams().size(), 1u);
}

TEST_F(SndPlaySound, ALoopPlaysAgainUntilStopped) {
    ASSERT_EQ(sndPlaySound("C:\\SND\\SHORT.WAV", SND_ASYNC | SND_LOOP), TRUE);
    mm.Run(1000);
    ASSERT_EQ(mm.Sink().Streams().size(), 3u);
    EXPECT_EQ(mm.Sink().Streams()[1].startedAtMs, 400u);
    EXPECT_EQ(mm.Sink().Streams()[2].startedAtMs, 800u);
    sndPlaySound(nullptr, 0);
    mm.Run(1000);
    EXPECT_EQ(mm.Sink().Streams().size(), 3u);
    EXPECT_EQ(mm.Sink().PlayingCount(), 0u);
}

TEST_F(SndPlaySound, ALoopWithoutAsyncPlaysOnce) {
    EXPECT_EQ(sndPlaySound("C:\\SND\\SHORT.WAV", SND_LOOP), TRUE);
    EXPECT_EQ(mm.Now(), 400u);
    mm.Run(2000);
    EXPECT_EQ(mm.Sink().Streams().size(), 1u);
}

// Damaged sounds: each is refused quietly, holds no one up and reaches no output. Run under the
// sanitizers, they also show that nothing is read outside the file.
TEST_F(SndPlaySound, MissingAndDamagedFilesAnswerFalse) {
    std::string good = WaveFile(300, MONO22);
    std::string fmt = Chunk("fmt ", FormatBody(MONO22));
    const struct {
        const char* name;
        std::string bytes;  // "missing": the file is not written
    } cases[] = {
        {"missing", ""},
        {"empty file", std::string()},
        {"truncated RIFF header", good.substr(0, 7)},
        {"truncated in the samples", good.substr(0, good.size() / 2)},
        {"RIFF size larger than the file", "RIFF" + U32(0x7FFFFFF0) + good.substr(8)},
        {"data chunk claims more than there is", Riff("WAVE", fmt + ChunkClaiming("data", 100000, "abcdef"))},
        {"absurd data length", Riff("WAVE", fmt + ChunkClaiming("data", 0xFFFFFFFF, "abcdef"))},
        {"format chunk claims past the end", Riff("WAVE", ChunkClaiming("fmt ", 0xFFFFFFF0, FormatBody(MONO22)))},
        {"format chunk too short", Riff("WAVE", Chunk("fmt ", FormatBody(MONO22).substr(0, 6)) + Chunk("data", "ab"))},
        {"absurd rate", Riff("WAVE", Chunk("fmt ", FormatBody({1, 1, 0xFFFFFFFF, 8})) + Chunk("data", "ab"))},
        {"no data chunk", Riff("WAVE", fmt)},
        {"not a WAVE file", Riff("AVI ", fmt)},
        {"text", "This is not a sound at all, only a few words."},
    };
    int written = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::string name = "SND\\BAD" + std::to_string(written++) + ".WAV";
        if (std::string(row.name) != "missing") mm.Write(name, row.bytes);
        std::uint64_t before = mm.Now();
        EXPECT_EQ(sndPlaySound(("C:\\" + name).c_str(), SND_SYNC), FALSE);
        EXPECT_EQ(sndPlaySound(("C:\\" + name).c_str(), SND_ASYNC | SND_NODEFAULT), FALSE);
        EXPECT_EQ(mm.Now(), before);
        EXPECT_TRUE(mm.Sink().Streams().empty());
        EXPECT_NE(mm.LastEvent("sound").find(R"("result":0)"), std::string::npos);
    }
    // Each file is said to be missing or refused, once at each of its two tries; the default sound
    // the first try falls back to is absent here, which is no one's refusal.
    EXPECT_EQ(mm.Events("error").size(), 2 * std::size(cases));
}

TEST_F(SndPlaySound, WithoutNodefaultTheDefaultSoundStandsInForOneThatCannotPlay) {
    EXPECT_EQ(sndPlaySound("C:\\SND\\NONE.WAV", SND_ASYNC), FALSE);  // no default sound yet
    mm.Write("WINDOWS\\DING.WAV", WaveFile(200, MONO22));
    EXPECT_EQ(sndPlaySound("C:\\SND\\NONE.WAV", SND_ASYNC | SND_NODEFAULT), FALSE);
    EXPECT_TRUE(mm.Sink().Streams().empty());

    EXPECT_EQ(sndPlaySound("C:\\SND\\NONE.WAV", SND_SYNC), TRUE);
    EXPECT_EQ(mm.Now(), 200u);
    ASSERT_EQ(mm.Sink().Streams().size(), 1u);
    EXPECT_EQ(mm.Sink().Streams()[0].source, "C:\\WINDOWS\\DING.WAV");
}

TEST_F(SndPlaySound, AnOutputThatRefusesTheSoundMakesItFail) {
    mm.Sink().FailNextStarts(1);
    EXPECT_EQ(sndPlaySound("C:\\SND\\CHIME.WAV", SND_SYNC), FALSE);
    EXPECT_EQ(mm.Now(), 0u);
    EXPECT_EQ(sndPlaySound("C:\\SND\\CHIME.WAV", SND_SYNC), TRUE);
}

TEST_F(SndPlaySound, ACompoundNameIsAnElementOfTheOpenTitle) {
    mm.Write("TITLE\\BAGGAGE\\HELLO.WAV", WaveFile(300, MONO22));
    EXPECT_EQ(sndPlaySound("C:\\TITLE\\DEMO.MVB+HELLO.WAV", SND_ASYNC), FALSE);  // no title open
    platform::mmsystem::SetCompoundNameResolver([](std::string_view title, std::string_view element) {
        return title == "C:\\TITLE\\DEMO.MVB" ? "C:\\TITLE\\BAGGAGE\\" + std::string(element) : std::string();
    });
    EXPECT_EQ(sndPlaySound("C:\\TITLE\\DEMO.MVB+HELLO.WAV", SND_SYNC), TRUE);
    EXPECT_EQ(mm.Now(), 300u);
    EXPECT_EQ(sndPlaySound("C:\\OTHER.MVB+HELLO.WAV", SND_SYNC), FALSE);
}

TEST(SndPlaySoundDevices, PlaysOnAnyWaveDeviceAndFailsWithoutOne) {
    static const struct {
        const char* name;
        std::vector<std::string> devices;
        BOOL expect;
    } cases[] = {
        {"none", NO_DEVICES, FALSE},
        {"only the PC speaker", SPEAKER_ONLY, TRUE},
        {"a real card", REAL_CARD, TRUE},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        MmMachine mm({row.devices});
        mm.Write("A.WAV", WaveFile(500));
        EXPECT_EQ(sndPlaySound("C:\\A.WAV", SND_SYNC), row.expect);
        EXPECT_EQ(mm.Now(), row.expect ? 500u : 0u);
        EXPECT_EQ(mm.Sink().Streams().size(), row.expect ? 1u : 0u);
        EXPECT_EQ(sndPlaySound(nullptr, 0), row.expect);
        EXPECT_EQ(mm.Events("sound").size(), 2u);
    }
}

// The kept WAVE fuzz inputs, as the fuzz target plays them: MCI's WAVEAUDIO driver, then
// sndPlaySound, each taking the file when the reader does, and leaving nothing open or playing.
TEST(KeptWaveInputs, MciAndSndPlaySoundTakeThemWhenTheReaderDoes) {
    for (const auto& file : FuzzInputs("wav")) {
        SCOPED_TRACE(file.filename().string());
        MmMachine mm;
        std::string bytes = FileBytes(file);
        mm.Write("IN.WAV", bytes);
        bool taken = platform::mmsystem::ParseWave(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())
                         .error == platform::mmsystem::WaveError::None;
        MCI_OPEN_PARMS open{};
        open.lpstrDeviceType = "WAVEAUDIO";
        open.lpstrElementName = "C:\\IN.WAV";
        MCIERROR opened = mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, Parms(open));
        EXPECT_EQ(opened == 0, taken);
        if (opened == 0) {
            MCI_PLAY_PARMS play{};
            mciSendCommand(open.wDeviceID, MCI_PLAY, MCI_WAIT, Parms(play));
            MCI_GENERIC_PARMS close{};
            mciSendCommand(open.wDeviceID, MCI_CLOSE, MCI_WAIT, Parms(close));
        }
        EXPECT_EQ(sndPlaySound("C:\\IN.WAV", SND_SYNC | SND_NODEFAULT), taken ? TRUE : FALSE);
        EXPECT_EQ(mm.Sink().PlayingCount(), 0u);
    }
}

}  // namespace
