// mci_notify_test.cpp: MCI playback over time as a title sees it: a "WAVEAUDIO" sound played
// with notification posts MM_MCINOTIFY to the callback window when it ends, or ABORTED,
// SUPERSEDED or FAILURE when something else happens first; MCI_WAIT holds the caller for the
// length; pausing, resuming, from/to and seeking move the timeline; the audio output hears it.
#include <gtest/gtest.h>

#include "platform/api/mmsystem_mci.h"
#include "tests/platform/mmsystem/media_builder.h"
#include "tests/platform/mmsystem/mm_fixture.h"

namespace {

using namespace testsupport;
using platform::mmsystem::StreamState;

// Plays sounds and videos on a machine whose clock moves when a test runs it or when a command
// waits, so every time can be checked to the millisecond. A test opens a device, starts a play
// that owes a notification to a window, advances the clock and perhaps interrupts, then compares
// the notifications received with the position, the mode and the streams the audio sink recorded.
// A play owes one notification at most, and whatever ends the play or takes the request over
// decides its status. Notifications are read after the machine has run, if only for 0 ms.
const WaveFormat MONO22{1, 1, 22050, 8};

// Sound and video both last 1500 ms, so the same times serve for either. The fixture is new for
// each test: the clock starts at 0 and the first device opened gets id 1.
class MciNotify : public ::testing::Test {
protected:
    MciNotify() {
        // One byte a frame at 22050 frames a second, so 1500 ms is 33075 bytes and half a second
        // is 11025.
        mm.Write("SND\\CHIME.WAV", WaveFile(1500, MONO22));
        mm.Write("VID\\CLIP.AVI", PlayableAviFile({160, 120, 30, 50000}));  // 1.5 s
        panel = mm.NotifyWindow();
    }

    // Returns a value, so it cannot use ASSERT, which needs a void function. A refused open is
    // reported as a failure, and the test then goes on with whatever id the block holds.
    MCIDEVICEID Open(const char* type, const char* element, DWORD flags = MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT) {
        MCI_OPEN_PARMS open{};
        open.lpstrDeviceType = type;
        open.lpstrElementName = element;
        EXPECT_EQ(mciSendCommand(0, MCI_OPEN, flags, Parms(open)), 0u);
        return open.wDeviceID;
    }
    // Extra flags are added to MCI_NOTIFY, but the from and to fields stay 0. Passing MCI_FROM
    // therefore means playing from the very start.
    MCIERROR PlayNotify(MCIDEVICEID id, HWND window, DWORD flags = 0) {
        MCI_PLAY_PARMS play{};
        play.dwCallback = window;
        return mciSendCommand(id, MCI_PLAY, MCI_NOTIFY | flags, Parms(play));
    }
    // For commands that need no fields beyond the callback. The callback matters only when the
    // flags include MCI_NOTIFY, so other callers leave it at 0.
    MCIERROR Command(MCIDEVICEID id, UINT message, DWORD flags, HWND callback = 0) {
        MCI_GENERIC_PARMS parms{};
        parms.dwCallback = callback;
        return mciSendCommand(id, message, flags, Parms(parms));
    }
    DWORD Status(MCIDEVICEID id, DWORD item) {
        MCI_STATUS_PARMS status{};
        status.dwItem = item;
        EXPECT_EQ(mciSendCommand(id, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, Parms(status)), 0u);
        return status.dwReturn;
    }
    // The index is asserted first so that a missing notification fails cleanly instead of reading
    // past the end. That assertion leaves this helper only; the calling test carries on. The time
    // is the machine's clock, not the position in the sound.
    void ExpectNotified(std::size_t index, HWND window, WPARAM status, MCIDEVICEID id, std::uint64_t atMs) {
        ASSERT_GT(mm.Notifications().size(), index);
        const Notification& n = mm.Notifications()[index];
        EXPECT_EQ(n.window, window);
        EXPECT_EQ(n.status, status);
        EXPECT_EQ(n.device, id);
        EXPECT_EQ(n.atMs, atMs);
    }

    MmMachine mm;
    HWND panel = 0;
};

TEST_F(MciNotify, APlayWithNotifyPostsSuccessfulAtTheSoundsEnd) {
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(Status(id, MCI_STATUS_LENGTH), 1500u);
    ASSERT_EQ(PlayNotify(id, panel), 0u);
    EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_PLAY);
    EXPECT_EQ(mm.Sink().PlayingCount(), 1u);

    // Stops one millisecond short of the end to show that nothing is posted early, then takes the
    // last step on its own.
    mm.Run(1499);
    EXPECT_TRUE(mm.Notifications().empty());
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 1499u);
    mm.Run(1);
    ASSERT_EQ(mm.Notifications().size(), 1u);
    ExpectNotified(0, panel, MCI_NOTIFY_SUCCESSFUL, id, 1500);
    EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
    // At its natural end the position stays at the length and does not go back to 0, which is why
    // a replay seeks to the start first.
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 1500u);
    EXPECT_EQ(mm.Sink().PlayingCount(), 0u);
    EXPECT_EQ(mm.Sink().Streams()[0].stoppedAtMs, 1500u);

    EXPECT_EQ(Command(id, MCI_CLOSE, MCI_WAIT), 0u);
    // The notification has been paid, so neither the close nor the time after it may bring a
    // second one.
    mm.Run(1000);
    EXPECT_EQ(mm.Notifications().size(), 1u);
}

TEST_F(MciNotify, StopBeforeTheEndNotifiesAborted) {
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    ASSERT_EQ(PlayNotify(id, panel), 0u);
    mm.Run(600);
    EXPECT_EQ(Command(id, MCI_STOP, MCI_WAIT), 0u);
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 600u);
    EXPECT_EQ(mm.Sink().Streams()[0].stoppedAtMs, 600u);
    // Runs far past 1500 ms, where the sound would have ended, to show that the stopped play does
    // not also report success.
    mm.Run(2000);
    ASSERT_EQ(mm.Notifications().size(), 1u);
    // The time is that of the stop, 600 ms, even though the window is read only after the longer
    // run.
    ExpectNotified(0, panel, MCI_NOTIFY_ABORTED, id, 600);
}

TEST_F(MciNotify, EachCommandThatCutsThePlayShortAbortsIt) {
    static const struct {
        const char* name;
        UINT message;
        DWORD flags;
    } cases[] = {
        {"stop", MCI_STOP, MCI_WAIT},
        {"seek to the start", MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT},
        {"close", MCI_CLOSE, MCI_WAIT},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one machine and its notifications pile up, so each row counts from what
        // was there before it.
        std::size_t before = mm.Notifications().size();
        MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
        ASSERT_EQ(PlayNotify(id, panel), 0u);
        mm.Run(100);
        ASSERT_EQ(Command(id, row.message, row.flags), 0u);
        mm.Run(3000);
        ASSERT_EQ(mm.Notifications().size(), before + 1);
        EXPECT_EQ(mm.Notifications().back().status, MCI_NOTIFY_ABORTED);
        EXPECT_EQ(mm.Notifications().back().device, id);
        // The next row opens the same file again, so the device must be gone by then. The close
        // row has done this already.
        if (row.message != MCI_CLOSE) Command(id, MCI_CLOSE, MCI_WAIT);
    }
}

// A device keeps one pending notification. Any command carrying MCI_NOTIFY takes its place, even a
// query that has nothing to do with the play.
TEST_F(MciNotify, ANewRequestForNotificationSupersedesTheOldOne) {
    HWND other = mm.NotifyWindow();
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    ASSERT_EQ(PlayNotify(id, panel), 0u);
    mm.Run(200);
    // A status query that asks to be told when it is done: it is, at once.
    MCI_STATUS_PARMS status{};
    status.dwCallback = other;
    status.dwItem = MCI_STATUS_MODE;
    ASSERT_EQ(mciSendCommand(id, MCI_STATUS, MCI_NOTIFY | MCI_STATUS_ITEM, Parms(status)), 0u);
    // Running for 0 ms lets the posted messages arrive without moving the clock, so both carry the
    // time 200. The old request is told first, then the new one.
    mm.Run(0);
    ASSERT_EQ(mm.Notifications().size(), 2u);
    ExpectNotified(0, panel, MCI_NOTIFY_SUPERSEDED, id, 200);
    ExpectNotified(1, other, MCI_NOTIFY_SUCCESSFUL, id, 200);
    // The play goes on; its end is owed to no one now.
    mm.Run(2000);
    EXPECT_EQ(mm.Notifications().size(), 2u);
    // Losing its notification does not cut the play short: the stream still stops at its full 1500
    // ms.
    EXPECT_EQ(mm.Sink().Streams()[0].stoppedAtMs, 1500u);
}

TEST_F(MciNotify, PauseKeepsTheNotificationOwedAndResumeCarriesOn) {
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    ASSERT_EQ(PlayNotify(id, panel), 0u);
    mm.Run(500);
    ASSERT_EQ(Command(id, MCI_PAUSE, MCI_WAIT), 0u);
    EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_PAUSE);
    EXPECT_EQ(mm.Sink().Streams()[0].state, StreamState::Paused);
    // Ten seconds of pause are far longer than the sound, so an end time fixed when the play began
    // would have passed by now.
    mm.Run(10000);
    EXPECT_TRUE(mm.Notifications().empty());
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 500u);

    ASSERT_EQ(Command(id, MCI_RESUME, 0), 0u);
    EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_PLAY);
    EXPECT_EQ(mm.Sink().Streams()[0].state, StreamState::Playing);
    mm.Run(1000);
    ASSERT_EQ(mm.Notifications().size(), 1u);
    // 500 ms played, 10000 ms paused and the remaining 1000 ms make 11500.
    ExpectNotified(0, panel, MCI_NOTIFY_SUCCESSFUL, id, 11500);
}

TEST_F(MciNotify, ResumeWithNotifyTakesOverTheNotification) {
    HWND video = mm.NotifyWindow();
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    ASSERT_EQ(PlayNotify(id, panel), 0u);
    mm.Run(500);
    ASSERT_EQ(Command(id, MCI_PAUSE, MCI_WAIT), 0u);
    // A pause or resume without MCI_NOTIFY leaves the debt alone, as in the test above. With the
    // flag, resume moves it to its own window and the first window is told SUPERSEDED at once, at
    // 500 ms.
    ASSERT_EQ(Command(id, MCI_RESUME, MCI_NOTIFY, video), 0u);
    mm.Run(1000);
    ASSERT_EQ(mm.Notifications().size(), 2u);
    ExpectNotified(0, panel, MCI_NOTIFY_SUPERSEDED, id, 500);
    ExpectNotified(1, video, MCI_NOTIFY_SUCCESSFUL, id, 1500);
}

TEST_F(MciNotify, PlayWithWaitHoldsTheCallerForTheLength) {
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    ASSERT_EQ(PlayNotify(id, panel, MCI_WAIT), 0u);
    // No Run has been called: MCI_WAIT itself moved the clock through the whole sound before the
    // command returned.
    EXPECT_EQ(mm.Now(), 1500u);
    EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
    // The play is over, but its message is still to be delivered, hence a run of 0 ms.
    mm.Run(0);
    ASSERT_EQ(mm.Notifications().size(), 1u);
    ExpectNotified(0, panel, MCI_NOTIFY_SUCCESSFUL, id, 1500);
}

TEST_F(MciNotify, FromAndToPlayPartOfTheSound) {
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    MCI_PLAY_PARMS play{};
    play.dwCallback = panel;
    play.dwFrom = 500;
    play.dwTo = 1000;
    ASSERT_EQ(mciSendCommand(id, MCI_PLAY, MCI_NOTIFY | MCI_FROM | MCI_TO, Parms(play)), 0u);
    const auto& stream = mm.Sink().Streams()[0];
    EXPECT_EQ(stream.offset, 11025u);  // 500 ms of 22050 one-byte frames a second
    // The length of the part, not its end: 1000 - 500 is 500 ms, again 11025 bytes.
    EXPECT_EQ(stream.bytes, 11025u);
    EXPECT_EQ(stream.durationMs, 500u);
    mm.Run(500);
    ExpectNotified(0, panel, MCI_NOTIFY_SUCCESSFUL, id, 500);
    // The position stays where the play was told to end, at 1000, not at the end of the file.
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 1000u);

    play.dwFrom = 1400;
    play.dwTo = 1600;  // past the end
    // The sound is 1500 ms long, so an end at 1600 is refused outright and not shortened. The next
    // case, from 1400 to 100, runs backwards and gets the same code.
    EXPECT_EQ(mciSendCommand(id, MCI_PLAY, MCI_FROM | MCI_TO, Parms(play)), MCIERR_OUTOFRANGE);
    play.dwTo = 100;  // before the start
    EXPECT_EQ(mciSendCommand(id, MCI_PLAY, MCI_FROM | MCI_TO, Parms(play)), MCIERR_OUTOFRANGE);
}

TEST_F(MciNotify, SeekToStartThenPlayStartsOver) {
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    ASSERT_EQ(PlayNotify(id, panel, MCI_WAIT), 0u);
    MCI_SEEK_PARMS seek{};
    // Nothing is owed any more after the waited play, so this seek aborts nothing, unlike a seek
    // in the middle of a play.
    ASSERT_EQ(mciSendCommand(id, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, Parms(seek)), 0u);
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 0u);
    ASSERT_EQ(PlayNotify(id, panel), 0u);
    mm.Run(1500);
    ASSERT_EQ(mm.Notifications().size(), 2u);
    ExpectNotified(1, panel, MCI_NOTIFY_SUCCESSFUL, id, 3000);
    // Each play starts a stream of its own; the first one stays in the sink's record after it has
    // stopped.
    EXPECT_EQ(mm.Sink().Streams().size(), 2u);
}

TEST_F(MciNotify, AudioOffPlaysInSilenceForTheSameTime) {
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    MCI_SET_PARMS set{};
    set.dwAudio = MCI_SET_AUDIO_ALL;
    ASSERT_EQ(mciSendCommand(id, MCI_SET, MCI_SET_AUDIO | MCI_SET_OFF | MCI_WAIT, Parms(set)), 0u);
    ASSERT_EQ(PlayNotify(id, panel), 0u);
    // With audio off the device keeps its timeline but never starts a stream, so silence is no
    // stream at all rather than a muted one.
    EXPECT_TRUE(mm.Sink().Streams().empty());
    mm.Run(700);
    ASSERT_EQ(mciSendCommand(id, MCI_SET, MCI_SET_AUDIO | MCI_SET_ON | MCI_WAIT, Parms(set)), 0u);
    ASSERT_EQ(mm.Sink().Streams().size(), 1u);
    // 700 of 1500 ms have passed in silence, so 800 remain. Turning audio on does not shift the
    // end, which still comes at 1500.
    EXPECT_EQ(mm.Sink().Streams()[0].durationMs, 800u);  // heard from where the sound is
    mm.Run(800);
    ExpectNotified(0, panel, MCI_NOTIFY_SUCCESSFUL, id, 1500);
}

TEST_F(MciNotify, AnOutputThatFailsInTheMiddleOfARunNotifiesFailure) {
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    MCI_SET_PARMS set{};
    // Audio is off when the play starts so that the start succeeds with no stream. The stream is
    // first needed when audio comes on at 300 ms, and that is where the failure can strike in
    // mid-play. The zeroed audio field means all channels.
    ASSERT_EQ(mciSendCommand(id, MCI_SET, MCI_SET_AUDIO | MCI_SET_OFF, Parms(set)), 0u);
    ASSERT_EQ(PlayNotify(id, panel), 0u);
    mm.Run(300);
    mm.Sink().FailNextStarts(1);
    // The caller of the set command gets the hardware error, and the window waiting for the play
    // is told FAILURE. The device stops, and nothing more comes at 1500 ms.
    EXPECT_EQ(mciSendCommand(id, MCI_SET, MCI_SET_AUDIO | MCI_SET_ON, Parms(set)), MCIERR_HARDWARE);
    EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
    mm.Run(2000);
    ASSERT_EQ(mm.Notifications().size(), 1u);
    ExpectNotified(0, panel, MCI_NOTIFY_FAILURE, id, 300);
}

TEST_F(MciNotify, AviVideoPlaysForItsLengthInFrames) {
    MCI_ANIM_OPEN_PARMS open{};
    open.lpstrDeviceType = "AVIVIDEO";
    open.lpstrElementName = "C:\\VID\\CLIP.AVI";
    open.dwStyle = WS_CHILD;
    open.hWndParent = panel;
    ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_ANIM_OPEN_WS | MCI_ANIM_OPEN_PARENT,
                             Parms(open)),
              0u);
    MCIDEVICEID id = open.wDeviceID;
    EXPECT_EQ(Status(id, MCI_STATUS_LENGTH), 30u);  // frames, the AVI driver's own time format
    MCI_SEEK_PARMS seek{};
    ASSERT_EQ(mciSendCommand(id, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, Parms(seek)), 0u);
    ASSERT_EQ(PlayNotify(id, panel, MCI_MCIAVI_PLAY_WINDOW), 0u);
    mm.Run(1000);
    // Each frame lasts 50 ms, so 1000 ms is frame 20 of 30.
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 20u);
    EXPECT_TRUE(mm.Sink().Streams().empty());  // frames and sound of video come with its decoder
    mm.Run(500);
    ExpectNotified(0, panel, MCI_NOTIFY_SUCCESSFUL, id, 1500);

    // Set to milliseconds, the same video answers in them.
    MCI_SET_PARMS set{};
    set.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
    // The time format belongs to the device and can change after a play. 30 frames of 50 ms read
    // as 1500.
    ASSERT_EQ(mciSendCommand(id, MCI_SET, MCI_SET_TIME_FORMAT, Parms(set)), 0u);
    EXPECT_EQ(Status(id, MCI_STATUS_LENGTH), 1500u);
}

TEST_F(MciNotify, AVideoPausesResumesAndRestartsFullScreen) {
    // Opened with no parent window or style, which full screen play does not ask for.
    MCIDEVICEID id = Open("AVIVIDEO", "C:\\VID\\CLIP.AVI", MCI_OPEN_TYPE | MCI_OPEN_ELEMENT);
    ASSERT_EQ(PlayNotify(id, panel, MCI_MCIAVI_PLAY_FULLSCREEN), 0u);
    mm.Run(300);
    EXPECT_EQ(Command(id, MCI_PAUSE, MCI_WAIT), 0u);
    mm.Run(300);
    EXPECT_EQ(Command(id, MCI_RESUME, 0), 0u);
    mm.Run(1200);
    // 300 ms played, 300 paused and 1200 played give 1800; the pause delays the end by its own
    // length, as it does for a sound.
    ExpectNotified(0, panel, MCI_NOTIFY_SUCCESSFUL, id, 1800);
    // Stopped at the end: the show's toggle seeks to the start and plays again, full screen.
    MCI_SEEK_PARMS seek{};
    ASSERT_EQ(mciSendCommand(id, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, Parms(seek)), 0u);
    // A null block is accepted here because no flag asks for a field from it: no notification, no
    // from and no to.
    EXPECT_EQ(mciSendCommand(id, MCI_PLAY, MCI_MCIAVI_PLAY_FULLSCREEN, 0), 0u);
    EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_PLAY);
}

// Closing all devices settles each one's debt separately, so the same window hears ABORTED twice,
// and the old ids are invalid afterwards.
TEST_F(MciNotify, ClosingEveryDeviceAbortsWhatEachOwes) {
    MCIDEVICEID sound = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    MCIDEVICEID video = Open("AVIVIDEO", "C:\\VID\\CLIP.AVI");
    ASSERT_EQ(PlayNotify(sound, panel), 0u);
    ASSERT_EQ(PlayNotify(video, panel), 0u);
    mm.Run(100);
    EXPECT_EQ(Command(MCI_ALL_DEVICE_ID, MCI_CLOSE, MCI_WAIT), 0u);
    mm.Run(3000);
    ASSERT_EQ(mm.Notifications().size(), 2u);
    EXPECT_EQ(mm.Notifications()[0].status, MCI_NOTIFY_ABORTED);
    EXPECT_EQ(mm.Notifications()[1].status, MCI_NOTIFY_ABORTED);
    EXPECT_EQ(Command(sound, MCI_STOP, MCI_WAIT), MCIERR_INVALID_DEVICE_ID);
}

TEST_F(MciNotify, ANotificationAndEveryCommandGoToTheEventLog) {
    MCIDEVICEID id = Open("WAVEAUDIO", "C:\\SND\\CHIME.WAV");
    ASSERT_EQ(PlayNotify(id, panel), 0u);
    mm.Run(1500);
    std::vector<std::string> lines = mm.Events("mci");
    // Open, play and the notification: one line for each command, and one for the message that
    // nobody sent as a command.
    ASSERT_EQ(lines.size(), 3u);
    // 8706 is MCI_OPEN_TYPE (8192), MCI_OPEN_ELEMENT (512) and MCI_WAIT (2) added together. The
    // backslashes are doubled because the path is escaped inside the log line.
    EXPECT_NE(lines[0].find(R"("command":"MCI_OPEN","device":1,"flags":8706,"type":"WAVEAUDIO","element":"C:\\SND\\CHIME.WAV","result":0)"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find(R"("command":"MCI_PLAY","device":1,"flags":1,"callback":)" + std::to_string(panel) +
                            R"(,"result":0)"),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find(R"("t":1500,"ev":"mci","command":"MM_MCINOTIFY","device":1)"), std::string::npos)
        << lines[2];
    EXPECT_NE(lines[2].find(R"("notify":"MCI_NOTIFY_SUCCESSFUL")"), std::string::npos) << lines[2];

    // A command comes before the notification it caused.
    ASSERT_EQ(PlayNotify(id, panel, MCI_FROM), 0u);  // from the start again
    ASSERT_EQ(Command(id, MCI_STOP, MCI_WAIT), 0u);
    lines = mm.Events("mci");
    // Play, stop and abort add three lines to the earlier three. The machine has not been run
    // since, so the log line is written when the notification is posted, not when the window
    // receives it.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[4].find(R"("command":"MCI_STOP")"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find(R"("notify":"MCI_NOTIFY_ABORTED")"), std::string::npos) << lines[5];
}

}  // namespace
