// headless_audio_test.cpp: the headless sink keeps the record of a stopped stream for a machine
// that keeps its history, and drops it for one that does not (a fuzz run, booted once for
// millions of sounds); a stream that plays is recorded either way.
#include "platform/mmsystem/headless_audio.h"

#include <gtest/gtest.h>

#include "platform/core/clock.h"

namespace {

using namespace platform::mmsystem;

TEST(HeadlessAudioSink, KeepsStoppedStreamsOnlyWhenTheMachineKeepsItsHistory) {
    for (bool keepHistory : {true, false}) {
        SCOPED_TRACE(keepHistory ? "keeps its history" : "keeps none");
        platform::VirtualClock clock;
        HeadlessAudioSink sink(clock, keepHistory);
        PcmClip clip;
        clip.source = "C:\\A.WAV";
        ASSERT_TRUE(sink.Start(1, clip));
        ASSERT_TRUE(sink.Start(2, clip));
        sink.Stop(1);
        EXPECT_EQ(sink.PlayingCount(), 1u);
        ASSERT_EQ(sink.Streams().size(), keepHistory ? 2u : 1u);
        EXPECT_EQ(sink.Streams().back().id, 2u);
        EXPECT_EQ(sink.Streams().front().state, keepHistory ? StreamState::Stopped : StreamState::Playing);
    }
}

}  // namespace
