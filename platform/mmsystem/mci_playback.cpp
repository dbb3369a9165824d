// mci_playback.cpp: runs, their end alarms and the notifications devices owe.
#include "platform/mmsystem/mci_playback.h"

#include <cassert>
#include <vector>

#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/mmsystem/blocking_wait.h"
#include "platform/mmsystem/mci_device_table.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "platform/mmsystem/video_display.h"

namespace platform::mmsystem {

namespace {

const char* NotifyName(WPARAM status) {
    switch (status) {
        case MCI_NOTIFY_SUCCESSFUL: return "MCI_NOTIFY_SUCCESSFUL";
        case MCI_NOTIFY_SUPERSEDED: return "MCI_NOTIFY_SUPERSEDED";
        case MCI_NOTIFY_ABORTED: return "MCI_NOTIFY_ABORTED";
        case MCI_NOTIFY_FAILURE: return "MCI_NOTIFY_FAILURE";
    }
    return "?";
}

struct HeldNotify {
    MCIDEVICEID id;
    HWND window;
    WPARAM status;
};

// Empty except while a command runs: nothing in it outlives one mciSendCommand.
bool g_holding = false;
std::vector<HeldNotify> g_held;

void Deliver(const HeldNotify& notify) {
    Sys().Log().Write(Event("mci")
                          .Str("command", "MM_MCINOTIFY")
                          .Int("device", notify.id)
                          .Int("callback", notify.window)
                          .Str("notify", NotifyName(notify.status)));
    PostMessage(notify.window, MM_MCINOTIFY, notify.status, MAKELPARAM(notify.id, 0));
}

void OnRunEnd(MCIDEVICEID id) {
    MciDevice* device = Mm().Mci().Find(id);
    if (device == nullptr) return;
    device->endAlarm = 0;
    device->span.Finish();
    if (device->stream != 0) Mm().Audio().Stop(device->stream);
    device->stream = 0;
    if (device->frames) {
        ShowFrameNow(*device, PaintScope::ChangedRows);
        LeaveFullScreen(*device);
    }
    SettleNotify(*device, MCI_NOTIFY_SUCCESSFUL);
}

void ArmEnd(MciDevice& device) {
    MCIDEVICEID id = device.id;
    device.endAlarm = Sys().Alarms().At(device.span.EndsAt(), [id] { OnRunEnd(id); });
}

void DisarmEnd(MciDevice& device) {
    if (device.endAlarm != 0) Sys().Alarms().Cancel(device.endAlarm);
    device.endAlarm = 0;
}

// The samples of [fromMs, toMs) as a clip; the end of the media takes every frame that is left.
PcmClip ClipOf(const MciDevice& device, std::uint64_t fromMs, std::uint64_t toMs) {
    const WaveSound& sound = device.sound;
    std::uint32_t rate = sound.format.samplesPerSec;
    std::uint64_t frames = sound.Frames();
    std::uint64_t first = MsToFrames(fromMs, rate);
    std::uint64_t last = toMs >= device.lengthMs ? frames : MsToFrames(toMs, rate);
    if (first > frames) first = frames;
    if (last > frames) last = frames;
    if (last < first) last = first;
    PcmClip clip;
    clip.source = sound.dosPath;
    clip.format = sound.format;
    clip.samples = sound.samples;
    clip.offset = static_cast<std::size_t>(first * sound.format.blockAlign);
    clip.length = static_cast<std::size_t>((last - first) * sound.format.blockAlign);
    clip.durationMs = toMs - fromMs;
    return clip;
}

bool StartSound(MciDevice& device, std::uint64_t fromMs, std::uint64_t toMs) {
    if (!device.sound.samples || !device.IsAudible() || toMs <= fromMs) return true;
    StreamId stream = Mm().NextStreamId();
    if (!Mm().Audio().Start(stream, ClipOf(device, fromMs, toMs))) {
        Sys().Log().Error("MCI: the audio output refused " + device.sound.dosPath);
        return false;
    }
    device.stream = stream;
    return true;
}

void StartFrames(MciDevice& device) {
    if (!device.frames) return;
    if (device.videoMode == VideoMode::FullScreen || FrameWindow(device) == 0) {
        EnterFullScreen(device);
    } else if (FrameWindow(device) == device.ownWindow) {
        ShowWindow(device.ownWindow, SW_SHOWNA);
    }
    ShowFrameNow(device, PaintScope::WholeFrame);
}

}  // namespace

void PostNotify(MCIDEVICEID id, HWND window, WPARAM status) {
    if (window == 0) return;
    HeldNotify notify{id, window, status};
    if (g_holding) {
        g_held.push_back(notify);
        return;
    }
    Deliver(notify);
}

NotificationHold::NotificationHold() {
    assert(!g_holding && "MCI commands do not nest");
    g_holding = true;
}

NotificationHold::~NotificationHold() { Release(); }

void NotificationHold::Release() {
    g_holding = false;
    std::vector<HeldNotify> held;
    held.swap(g_held);
    for (const HeldNotify& notify : held) Deliver(notify);
}

void RequestNotify(MciDevice& device, HWND window) {
    SettleNotify(device, MCI_NOTIFY_SUPERSEDED);
    device.notifyPending = true;
    device.notifyWindow = window;
}

void SettleNotify(MciDevice& device, WPARAM status) {
    if (!device.notifyPending) return;
    device.notifyPending = false;
    HWND window = device.notifyWindow;
    device.notifyWindow = 0;
    PostNotify(device.id, window, status);
}

bool StartRun(MciDevice& device, std::uint64_t fromMs, std::uint64_t toMs) {
    HaltRun(device);
    if (!StartSound(device, fromMs, toMs)) return false;
    device.span.Play(fromMs, toMs, Sys().GetClock().NowMs());
    ArmEnd(device);
    StartFrames(device);
    return true;
}

bool SwitchSound(MciDevice& device) {
    if (device.stream != 0 && !device.IsAudible()) {
        Mm().Audio().Stop(device.stream);
        device.stream = 0;
        return true;
    }
    if (device.stream != 0 || !device.span.IsPlaying()) return true;
    return StartSound(device, device.span.Position(Sys().GetClock().NowMs()), device.span.End());
}

void StopRunAtTheUsersRequest(MciDevice& device) {
    HaltRun(device);
    SettleNotify(device, MCI_NOTIFY_ABORTED);
}

void HaltRun(MciDevice& device) {
    DisarmEnd(device);
    if (device.stream != 0) Mm().Audio().Stop(device.stream);
    device.stream = 0;
    if (device.span.GetState() != PlaySpan::State::Stopped) device.span.Stop(Sys().GetClock().NowMs());
    HoldFrames(device);
    LeaveFullScreen(device);
}

void PauseRun(MciDevice& device) {
    if (!device.span.IsPlaying()) return;
    DisarmEnd(device);
    device.span.Pause(Sys().GetClock().NowMs());
    if (device.stream != 0) Mm().Audio().Pause(device.stream);
    HoldFrames(device);
}

void ResumeRun(MciDevice& device) {
    if (!device.span.IsPaused()) return;
    device.span.Resume(Sys().GetClock().NowMs());
    if (device.stream != 0) Mm().Audio().Resume(device.stream);
    ArmEnd(device);
    ShowFrameNow(device, PaintScope::ChangedRows);
}

void WaitForRunEnd(MCIDEVICEID id) {
    // Each pass lets time run to the end the run has now; alarms that fire meanwhile may stop,
    // pause or close the device, which ends the wait.
    for (;;) {
        MciDevice* device = Mm().Mci().Find(id);
        if (device == nullptr || !device->span.IsPlaying()) return;
        std::uint64_t endsAt = device->span.EndsAt();
        LetTimeRunTo(endsAt);
        if (Sys().GetClock().NowMs() < endsAt) return;  // the clock could not get there
    }
}

}  // namespace platform::mmsystem
