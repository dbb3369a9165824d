// mm_fixture.h: a machine for MMSYSTEM tests: drive C: on a fresh folder (the current folder),
// the wave devices and video types a test asks for, a window that records the MM_MCINOTIFY
// messages the loop hands it, and readers of the event log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/api/mmsystem_mci.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/mmsystem/headless_audio.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "platform/user/message_loop.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_folder.h"

namespace testsupport {

inline const std::vector<std::string> NO_DEVICES{};
inline const std::vector<std::string> SPEAKER_ONLY{"Sound Driver for PC-Speaker"};
inline const std::vector<std::string> REAL_CARD{"Sound Blaster Pro Wave"};
inline const std::vector<std::string> SPEAKER_AND_CARD{"Sound Driver for PC-Speaker", "Sound Blaster Pro Wave"};

// One MM_MCINOTIFY as the window procedure received it.
struct Notification {
    HWND window;
    WPARAM status;
    WORD device;  // lParam's low word
    std::uint64_t atMs;
};

struct MmSettings {
    std::vector<std::string> waveDevices = REAL_CARD;
    bool aviVideo = true;
    bool mpegVideo = false;
    platform::DisplayMode display = platform::DisplayMode::Palette256;
};

class MmMachine {
public:
    explicit MmMachine(MmSettings settings = {}) {
        tree.MakeFolder("c/windows");
        platform::MachineConfig config;
        config.drives = {{'C', tree / "c"}};
        config.currentDir = "C:\\";
        config.windowsDir = "C:\\WINDOWS";
        config.waveDevices = std::move(settings.waveDevices);
        config.aviVideo = settings.aviVideo;
        config.mpegVideo = settings.mpegVideo;
        config.display = settings.display;
        machine = std::make_unique<platform::Machine>(config);
        Received().clear();
    }
    ~MmMachine() {
        platform::mmsystem::Mm().CheckInvariants();
        machine.reset();
    }

    // Writes a file on drive C: ("SND\\A.WAV" is written as c/SND/A.WAV).
    void Write(std::string dosName, const std::string& bytes) const {
        for (char& ch : dosName) {
            if (ch == '\\') ch = '/';
        }
        tree.Write("c/" + dosName, bytes);
    }

    std::uint64_t Now() const { return platform::Sys().GetClock().NowMs(); }
    platform::mmsystem::HeadlessAudioSink& Sink() const { return *platform::mmsystem::HeadlessSink(); }

    // A top-level window whose procedure records every MM_MCINOTIFY it is handed.
    HWND NotifyWindow() {
        static const char* const CLASS = "MmNotifyTarget";
        if (!m_classRegistered) {
            WNDCLASS wc{};
            wc.lpfnWndProc = &RecordingProc;
            wc.lpszClassName = CLASS;
            m_classRegistered = RegisterClass(&wc) != 0;
        }
        return CreateWindow(CLASS, "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    }
    // Runs the message loop for ms of virtual time, so posted notifications reach their window.
    void Run(std::uint64_t ms) const { platform::user::RunFor(ms); }
    const std::vector<Notification>& Notifications() const { return Received(); }

    // The log lines of one kind of event ("sound", "mci", "error").
    std::vector<std::string> Events(const std::string& ev) const { return EventLinesSince(0, ev); }
    std::string LastEvent(const std::string& ev) const { return LastEventLine(ev); }

    TempFolder tree;
    std::unique_ptr<platform::Machine> machine;

private:
    static std::vector<Notification>& Received() {
        static std::vector<Notification> received;
        return received;
    }
    static LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == MM_MCINOTIFY) {
            Received().push_back({hwnd, wParam, LOWORD(static_cast<DWORD>(lParam)), platform::Sys().GetClock().NowMs()});
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }

    bool m_classRegistered = false;
};

// A parameter block as mciSendCommand takes it.
template <typename Block>
DWORD_PTR Parms(Block& block) {
    return reinterpret_cast<DWORD_PTR>(&block);
}

}  // namespace testsupport
