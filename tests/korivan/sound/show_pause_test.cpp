// show_pause_test.cpp: the pause of a full-screen show, switched as the right mouse button does:
// a plain flip while nothing plays through MCI, and otherwise only when the instance's open
// device really paused or resumed.
#include <gtest/gtest.h>

#include "korivan/host/library_state.h"
#include "korivan/sound/show_pause.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/base/bounded_copy.h"
#include "tests/korivan/library_fixture.h"
#include "tests/platform/mmsystem/media_builder.h"

namespace korivantest {
namespace {

class ShowPauseTest : public LibraryFixture {
protected:
    void SetUp() override {}
    void BootWith(std::vector<std::string> devices) {
        MachineSettings settings;
        settings.waveDevices = std::move(devices);
        m_folder.Write("SND/A.WAV", testsupport::WaveFile(5000));
        Boot(settings);
        slide.viewerInstance = ViewerInstanceHandle();
    }
    // A show's wave sound playing on a device of its own, as the show opens it.
    MCIDEVICEID PlaySound() {
        MCIDEVICEID device = OpenWaveDevice("C:\\SND\\A.WAV");
        EXPECT_NE(device, 0);
        MCI_PLAY_PARMS play{};
        EXPECT_EQ(mciSendCommand(device, MCI_PLAY, 0, reinterpret_cast<DWORD_PTR>(&play)), 0u);
        return device;
    }
    DWORD Mode(MCIDEVICEID device) {
        MCI_STATUS_PARMS status{};
        status.dwItem = MCI_STATUS_MODE;
        mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&status));
        return status.dwReturn;
    }

    PanelRecord slide{};
};

TEST_F(ShowPauseTest, APictureSlideFlipsThePauseItself) {
    BootWith({"Sound Blaster Wave"});
    EXPECT_EQ(IsShowPaused(&slide), 0);
    ToggleShowPause(slide);
    EXPECT_EQ(IsShowPaused(&slide), 1);
    ToggleShowPause(slide);
    EXPECT_EQ(IsShowPaused(&slide), 0);
    EXPECT_EQ(IsShowPaused(nullptr), 0);
}

TEST_F(ShowPauseTest, ASoundPlayingThroughMciIsPausedAndResumed) {
    BootWith({"Sound Blaster Wave"});
    platform::base::CopyBounded(slide.soundFile, sizeof slide.soundFile, "C:\\SND\\A.WAV");
    MCIDEVICEID device = PlaySound();
    InstanceSlot().mciDeviceId = device;
    ToggleShowPause(slide);
    EXPECT_EQ(IsShowPaused(&slide), 1);
    EXPECT_EQ(Mode(device), MCI_MODE_PAUSE);
    ToggleShowPause(slide);
    EXPECT_EQ(IsShowPaused(&slide), 0);
    EXPECT_EQ(Mode(device), MCI_MODE_PLAY);

    InstanceSlot().showPaused = 1;
    InstanceSlot().mciDeviceId = 0;  // no device to obey
    ToggleShowPause(slide);
    EXPECT_EQ(IsShowPaused(&slide), 1) << "a device that does not answer leaves the pause set";
    MCI_GENERIC_PARMS close{};
    mciSendCommand(device, MCI_CLOSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&close));
}

TEST_F(ShowPauseTest, OnlyThePcSpeakerFlipsTheFlagItself) {
    BootWith({"Sound Driver for PC-Speaker"});
    platform::base::CopyBounded(slide.soundFile, sizeof slide.soundFile, "C:\\SND\\A.WAV");
    ToggleShowPause(slide);
    EXPECT_EQ(IsShowPaused(&slide), 1);
}

TEST_F(ShowPauseTest, WithSoundSwitchedOffTheFlagFlipsItself) {
    BootWith({"Sound Blaster Wave"});
    platform::base::CopyBounded(slide.soundFile, sizeof slide.soundFile, "C:\\SND\\A.WAV");
    InstanceSlot().mciConfigFlags &= static_cast<WORD>(~CFG_SOUND);
    ToggleShowPause(slide);
    EXPECT_EQ(IsShowPaused(&slide), 1);
}

}  // namespace
}  // namespace korivantest
