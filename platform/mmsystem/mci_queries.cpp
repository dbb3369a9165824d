// mci_queries.cpp: MCI_STATUS, MCI_GETDEVCAPS, MCI_SET, MCI_WHERE and MCI_WINDOW: what a device
// reports and the settings it takes.
#include "platform/core/system.h"
#include "platform/mmsystem/mci_commands.h"
#include "platform/mmsystem/mci_playback.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "platform/mmsystem/video_display.h"

namespace platform::mmsystem {

namespace {

DWORD ModeOf(const MciDevice& device) {
    switch (device.span.GetState()) {
        case PlaySpan::State::Playing: return MCI_MODE_PLAY;
        case PlaySpan::State::Paused: return MCI_MODE_PAUSE;
        case PlaySpan::State::Stopped: return MCI_MODE_STOP;
    }
    return MCI_MODE_STOP;
}

MCIERROR StatusItem(const MciDevice& device, const MciCall& call, DWORD item, DWORD& value) {
    switch (item) {
        case MCI_STATUS_MODE: value = ModeOf(device); return 0;
        case MCI_STATUS_LENGTH: value = MediaLength(device); return 0;
        case MCI_STATUS_POSITION:
            value = call.Has(MCI_STATUS_START) ? 0 : MsToMedia(device, device.span.Position(Sys().GetClock().NowMs()));
            return 0;
        case MCI_STATUS_TIME_FORMAT: value = device.timeFormat; return 0;
        case MCI_STATUS_READY: value = TRUE; return 0;
        case MCI_STATUS_MEDIA_PRESENT: value = device.hasMedia ? TRUE : FALSE; return 0;
        case MCI_STATUS_NUMBER_OF_TRACKS:
        case MCI_STATUS_CURRENT_TRACK: value = 1; return 0;
        case MCI_ANIM_STATUS_HPAL:
            if (!IsVideoType(device.type)) return MCIERR_UNSUPPORTED_FUNCTION;
            value = device.palette;  // 0 for a true-colour video
            return 0;
        case MCI_ANIM_STATUS_HWND:
            if (!IsVideoType(device.type)) return MCIERR_UNSUPPORTED_FUNCTION;
            value = device.displayWindow;
            return 0;
    }
    return MCIERR_UNSUPPORTED_FUNCTION;
}

MCIERROR CapabilityItem(const MciDevice& device, DWORD item, DWORD& value) {
    bool video = IsVideoType(device.type);
    switch (item) {
        case MCI_GETDEVCAPS_HAS_VIDEO: value = video ? TRUE : FALSE; return 0;
        case MCI_GETDEVCAPS_HAS_AUDIO:
        case MCI_GETDEVCAPS_CAN_PLAY:
        case MCI_GETDEVCAPS_USES_FILES:
        case MCI_GETDEVCAPS_COMPOUND_DEVICE: value = TRUE; return 0;
        case MCI_GETDEVCAPS_CAN_RECORD:
        case MCI_GETDEVCAPS_CAN_EJECT:
        case MCI_GETDEVCAPS_CAN_SAVE: value = FALSE; return 0;
        case MCI_GETDEVCAPS_DEVICE_TYPE:
            value = video ? MCI_DEVTYPE_DIGITAL_VIDEO : MCI_DEVTYPE_WAVEFORM_AUDIO;
            return 0;
    }
    return MCIERR_UNSUPPORTED_FUNCTION;
}

// ON or OFF, exactly one of them.
MCIERROR TakeSwitch(const MciCall& call, bool& on) {
    if (call.Has(MCI_SET_ON) && call.Has(MCI_SET_OFF)) return MCIERR_FLAGS_NOT_COMPATIBLE;
    if (!call.Has(MCI_SET_ON | MCI_SET_OFF)) return MCIERR_MISSING_PARAMETER;
    on = call.Has(MCI_SET_ON);
    return 0;
}

MCIERROR SetAudio(MciDevice& device, const MciCall& call, DWORD channel) {
    bool on = false;
    if (MCIERROR error = TakeSwitch(call, on); error != 0) return error;
    if (channel != MCI_SET_AUDIO_ALL && channel != MCI_SET_AUDIO_LEFT && channel != MCI_SET_AUDIO_RIGHT)
        return MCIERR_OUTOFRANGE;
    if (channel != MCI_SET_AUDIO_RIGHT) device.audioLeft = on;
    if (channel != MCI_SET_AUDIO_LEFT) device.audioRight = on;
    // A playing sound is heard (or silenced) from where it is; a paused one from its next run.
    if (!SwitchSound(device)) {
        // The run has lost its sound: the device failed while it played.
        HaltRun(device);
        SettleNotify(device, MCI_NOTIFY_FAILURE);
        return MCIERR_HARDWARE;
    }
    return 0;
}

RECT FrameRect(const MciDevice& device) {
    RECT rc{0, 0, 0, 0};
    rc.right = static_cast<INT>(device.video.width);
    rc.bottom = static_cast<INT>(device.video.height);
    return rc;
}

// MCI_STATUS and MCI_GETDEVCAPS answer one item alike: the block names it (dwItem), the answer
// goes to dwReturn and, with the item, to the call's log line. `lookup(item, value)` answers it.
template <typename ItemParms, typename Lookup>
MCIERROR AnswerItem(MciCall& call, DWORD itemFlag, Lookup lookup) {
    if (call.param == 0) return MCIERR_NULL_PARAMETER_BLOCK;
    if (!call.Has(itemFlag)) return MCIERR_MISSING_PARAMETER;
    auto& parms = *call.Param<ItemParms>();
    call.item = parms.dwItem;
    DWORD value = 0;
    if (MCIERROR error = lookup(parms.dwItem, value); error != 0) return error;
    parms.dwReturn = value;
    call.value = value;
    return 0;
}

}  // namespace

MCIERROR MciStatus(MciDevice& device, MciCall& call) {
    return AnswerItem<MCI_STATUS_PARMS>(call, MCI_STATUS_ITEM, [&](DWORD item, DWORD& value) {
        return StatusItem(device, call, item, value);
    });
}

MCIERROR MciGetDevCaps(MciDevice& device, MciCall& call) {
    return AnswerItem<MCI_GETDEVCAPS_PARMS>(call, MCI_GETDEVCAPS_ITEM, [&](DWORD item, DWORD& value) {
        return CapabilityItem(device, item, value);
    });
}

MCIERROR MciSet(MciDevice& device, MciCall& call) {
    constexpr DWORD SETTINGS = MCI_SET_TIME_FORMAT | MCI_SET_AUDIO | MCI_SET_VIDEO;
    if (call.Has(MCI_SET_DOOR_OPEN | MCI_SET_DOOR_CLOSED)) return MCIERR_UNSUPPORTED_FUNCTION;
    if (!call.Has(SETTINGS)) return MCIERR_MISSING_PARAMETER;
    if (call.param == 0) return MCIERR_NULL_PARAMETER_BLOCK;
    if (call.Has(MCI_SET_AUDIO) && call.Has(MCI_SET_VIDEO)) return MCIERR_FLAGS_NOT_COMPATIBLE;
    const auto& parms = *call.Param<MCI_SET_PARMS>();
    if (call.Has(MCI_SET_TIME_FORMAT)) {
        if (!SupportsTimeFormat(device.type, parms.dwTimeFormat)) return MCIERR_BAD_TIME_FORMAT;
        device.timeFormat = parms.dwTimeFormat;
    }
    if (call.Has(MCI_SET_AUDIO)) return SetAudio(device, call, parms.dwAudio);
    if (call.Has(MCI_SET_VIDEO)) {
        if (!IsVideoType(device.type)) return MCIERR_UNSUPPORTED_FUNCTION;
        bool on = false;
        if (MCIERROR error = TakeSwitch(call, on); error != 0) return error;
        device.videoOn = on;
    }
    return 0;
}

MCIERROR MciWhere(MciDevice& device, MciCall& call) {
    if (!IsVideoType(device.type)) return MCIERR_UNSUPPORTED_FUNCTION;
    if (call.param == 0) return MCIERR_NULL_PARAMETER_BLOCK;
    bool destination = call.Has(MCI_ANIM_WHERE_DESTINATION);
    bool source = call.Has(MCI_ANIM_WHERE_SOURCE);
    if (destination && source) return MCIERR_FLAGS_NOT_COMPATIBLE;
    if (!destination && !source) return MCIERR_MISSING_PARAMETER;
    // Frames are shown at their own size, so the destination is the frame, as the source is.
    call.Param<MCI_ANIM_RECT_PARMS>()->rc = FrameRect(device);
    return 0;
}

MCIERROR MciWindow(MciDevice& device, MciCall& call) {
    constexpr DWORD SETTINGS = MCI_ANIM_WINDOW_HWND | MCI_ANIM_WINDOW_STATE | MCI_ANIM_WINDOW_TEXT;
    if (!IsVideoType(device.type)) return MCIERR_UNSUPPORTED_FUNCTION;
    if (!call.Has(SETTINGS)) return MCIERR_MISSING_PARAMETER;
    if (call.param == 0) return MCIERR_NULL_PARAMETER_BLOCK;
    const auto& parms = *call.Param<MCI_ANIM_WINDOW_PARMS>();
    if (call.Has(MCI_ANIM_WINDOW_HWND)) {
        device.displayWindow = parms.hWnd;
        RedrawFrame(device);
    }
    if (call.Has(MCI_ANIM_WINDOW_STATE)) device.showCommand = parms.nCmdShow;
    return 0;
}

}  // namespace platform::mmsystem
