// mci_transport.cpp: MCI_PLAY, MCI_STOP, MCI_PAUSE, MCI_RESUME and MCI_SEEK: moving a device's
// timeline and keeping the notification it owes right.
#include "platform/core/system.h"
#include "platform/mmsystem/mci_commands.h"
#include "platform/mmsystem/mci_playback.h"

namespace platform::mmsystem {

namespace {

constexpr DWORD AVI_PLAY_FLAGS = MCI_MCIAVI_PLAY_WINDOW | MCI_MCIAVI_PLAY_FULLSCREEN;

bool IsRunning(const MciDevice& device) { return device.span.GetState() != PlaySpan::State::Stopped; }

// A position given in the device's time format, checked against the media.
MCIERROR PositionOf(const MciDevice& device, DWORD value, std::uint64_t& ms) {
    if (value > MediaLength(device)) return MCIERR_OUTOFRANGE;
    ms = MediaToMs(device, value);
    if (ms > device.lengthMs) ms = device.lengthMs;
    return 0;
}

MCIERROR TakeVideoMode(MciDevice& device, const MciCall& call) {
    if (!call.Has(AVI_PLAY_FLAGS)) return 0;
    if (!IsVideoType(device.type)) return MCIERR_UNRECOGNIZED_KEYWORD;
    if (call.Has(MCI_MCIAVI_PLAY_WINDOW) && call.Has(MCI_MCIAVI_PLAY_FULLSCREEN)) return MCIERR_FLAGS_NOT_COMPATIBLE;
    device.videoMode = call.Has(MCI_MCIAVI_PLAY_FULLSCREEN) ? VideoMode::FullScreen : VideoMode::Window;
    return 0;
}

}  // namespace

MCIERROR MciPlay(MciDevice& device, MciCall& call) {
    if (!device.hasMedia) return MCIERR_NONAPPLICABLE_FUNCTION;
    if (call.Has(MCI_FROM | MCI_TO) && call.param == 0) return MCIERR_NULL_PARAMETER_BLOCK;

    std::uint64_t nowMs = Sys().GetClock().NowMs();
    std::uint64_t fromMs = device.span.Position(nowMs);
    std::uint64_t toMs = device.lengthMs;
    if (call.Has(MCI_FROM)) {
        if (MCIERROR error = PositionOf(device, call.Param<MCI_PLAY_PARMS>()->dwFrom, fromMs); error != 0) return error;
    }
    if (call.Has(MCI_TO)) {
        if (MCIERROR error = PositionOf(device, call.Param<MCI_PLAY_PARMS>()->dwTo, toMs); error != 0) return error;
    }
    if (fromMs > toMs) return MCIERR_OUTOFRANGE;
    if (MCIERROR error = TakeVideoMode(device, call); error != 0) return error;

    // A play to the same end as the run it replaces keeps that run's notification owed.
    bool sameEnd = IsRunning(device) && device.span.End() == toMs;
    if (!StartRun(device, fromMs, toMs)) {
        SettleNotify(device, MCI_NOTIFY_ABORTED);
        return MCIERR_HARDWARE;
    }
    if (!sameEnd) SettleNotify(device, MCI_NOTIFY_ABORTED);
    if (call.Has(MCI_NOTIFY)) {
        RequestNotify(device, call.Callback());
        call.notifyTaken = true;
    }
    call.waitForRunEnd = call.Has(MCI_WAIT);
    return 0;
}

MCIERROR MciStop(MciDevice& device, MciCall&) {
    HaltRun(device);
    SettleNotify(device, MCI_NOTIFY_ABORTED);
    return 0;
}

MCIERROR MciPause(MciDevice& device, MciCall&) {
    PauseRun(device);
    return 0;
}

MCIERROR MciResume(MciDevice& device, MciCall& call) {
    if (!device.span.IsPaused()) return 0;
    ResumeRun(device);
    if (call.Has(MCI_NOTIFY)) {
        RequestNotify(device, call.Callback());
        call.notifyTaken = true;
    }
    call.waitForRunEnd = call.Has(MCI_WAIT);
    return 0;
}

MCIERROR MciSeek(MciDevice& device, MciCall& call) {
    int targets = (call.Has(MCI_SEEK_TO_START) ? 1 : 0) + (call.Has(MCI_SEEK_TO_END) ? 1 : 0) + (call.Has(MCI_TO) ? 1 : 0);
    if (targets == 0) return MCIERR_MISSING_PARAMETER;
    if (targets > 1) return MCIERR_FLAGS_NOT_COMPATIBLE;
    if (!device.hasMedia) return MCIERR_NONAPPLICABLE_FUNCTION;
    std::uint64_t targetMs = 0;
    if (call.Has(MCI_SEEK_TO_END)) targetMs = device.lengthMs;
    if (call.Has(MCI_TO)) {
        if (call.param == 0) return MCIERR_NULL_PARAMETER_BLOCK;
        if (MCIERROR error = PositionOf(device, call.Param<MCI_SEEK_PARMS>()->dwTo, targetMs); error != 0) return error;
    }
    HaltRun(device);
    SettleNotify(device, MCI_NOTIFY_ABORTED);
    device.span.Seek(targetMs);
    return 0;
}

}  // namespace platform::mmsystem
