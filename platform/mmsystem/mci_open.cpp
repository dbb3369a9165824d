// mci_open.cpp: MCI_OPEN and MCI_CLOSE: which driver a request names, whether this machine has
// it, loading the element's media, the names a device answers to, and closing devices.
#include "platform/api/kernel_files.h"
#include "platform/base/bounded_copy.h"
#include "platform/core/system.h"
#include "platform/mmsystem/mci_commands.h"
#include "platform/mmsystem/mci_device_table.h"
#include "platform/mmsystem/mci_playback.h"
#include "platform/mmsystem/mmio.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "platform/mmsystem/video_display.h"
#include "platform/mmsystem/video_media.h"
#include "platform/mmsystem/wave_out.h"

namespace platform::mmsystem {

namespace {

// MCI refuses device names of 79 characters or more; element names longer than a DOS path can
// be are refused before they are looked at.
constexpr std::size_t MAX_DEVICE_NAME = 78;
constexpr std::size_t MAX_ELEMENT_NAME = 255;

constexpr DWORD ANIMATION_OPEN_FLAGS = MCI_ANIM_OPEN_WS | MCI_ANIM_OPEN_PARENT | MCI_ANIM_OPEN_NOSTATIC;

// A caller's string read without running past max characters; false when it is longer.
bool ReadName(LPCSTR text, std::size_t max, std::string& out) {
    std::size_t length = base::BoundedLength(text, max + 1);
    if (length > max) return false;
    out.assign(text, length);
    return true;
}

bool IsInstalled(MciType type) {
    const MachineConfig& config = Sys().Config();
    switch (type) {
        case MciType::WaveAudio: return Mm().WaveOut().Count() > 0;
        case MciType::AviVideo: return config.aviVideo;
        case MciType::Mpeg: return config.mpegVideo;
    }
    return false;
}

MCIERROR ResolveType(MciCall& call, const MCI_OPEN_PARMS& parms, MciType& type) {
    if (call.Has(MCI_OPEN_TYPE)) {
        if (parms.lpstrDeviceType == nullptr) return MCIERR_MISSING_PARAMETER;
        std::string name;
        if (!ReadName(parms.lpstrDeviceType, MAX_DEVICE_NAME, name)) return MCIERR_DEVICE_LENGTH;
        call.type = name;
        if (!MciTypeFromName(name, type)) return MCIERR_INVALID_DEVICE_NAME;
        return 0;
    }
    if (!call.Has(MCI_OPEN_ELEMENT)) return MCIERR_MISSING_PARAMETER;
    if (!call.element || !MciTypeFromElement(*call.element, type)) return MCIERR_EXTENSION_NOT_FOUND;
    call.type = std::string(MciTypeName(type));
    return 0;
}

MCIERROR LoadMedia(MciDevice& device) {
    switch (device.type) {
        case MciType::WaveAudio: {
            WaveLoad load = LoadWaveFile("MCI_OPEN", device.element);
            if (load.error != WaveError::None) return MciErrorForWave(load.error);
            device.sound = std::move(load.sound);
            device.lengthMs = device.sound.LengthMs();
            break;
        }
        case MciType::AviVideo:
        case MciType::Mpeg:
            if (MCIERROR error = LoadVideoMedia(device); error != 0) return error;
            break;
    }
    device.hasMedia = true;
    return 0;
}

void CloseDevice(MCIDEVICEID id) {
    std::unique_ptr<MciDevice> device = Mm().Mci().Remove(id);
    if (!device) return;
    HaltRun(*device);
    SettleNotify(*device, MCI_NOTIFY_ABORTED);
    ReleaseVideoMedia(*device);
}

}  // namespace

MCIERROR MciOpen(MciCall& call) {
    const auto& parms = *call.Param<MCI_OPEN_PARMS>();
    if (call.Has(MCI_OPEN_TYPE_ID | MCI_OPEN_ELEMENT_ID)) return MCIERR_UNSUPPORTED_FUNCTION;

    auto device = std::make_unique<MciDevice>();
    if (call.Has(MCI_OPEN_ELEMENT)) {
        if (parms.lpstrElementName == nullptr) return MCIERR_MISSING_PARAMETER;
        if (!ReadName(parms.lpstrElementName, MAX_ELEMENT_NAME, device->element)) return MCIERR_FILENAME_REQUIRED;
        call.element = device->element;
    }
    if (call.Has(MCI_OPEN_ALIAS)) {
        if (parms.lpstrAlias == nullptr) return MCIERR_MISSING_PARAMETER;
        if (!ReadName(parms.lpstrAlias, MAX_DEVICE_NAME, device->alias)) return MCIERR_DEVICE_LENGTH;
        if (device->alias.empty()) return MCIERR_MISSING_PARAMETER;
        call.alias = device->alias;
    }
    if (MCIERROR error = ResolveType(call, parms, device->type); error != 0) return error;
    if (!IsInstalled(device->type)) return MCIERR_DEVICE_NOT_INSTALLED;

    if (call.Has(ANIMATION_OPEN_FLAGS)) {
        if (!IsVideoType(device->type)) return MCIERR_UNRECOGNIZED_KEYWORD;
        const auto& anim = *call.Param<MCI_ANIM_OPEN_PARMS>();
        if (call.Has(MCI_ANIM_OPEN_WS)) device->style = anim.dwStyle;
        if (call.Has(MCI_ANIM_OPEN_PARENT)) device->parent = anim.hWndParent;
    }
    if (Mm().Mci().FindByName(DeviceName(*device)) != nullptr)
        return call.Has(MCI_OPEN_ALIAS) ? MCIERR_DUPLICATE_ALIAS : MCIERR_DEVICE_OPEN;

    if (call.Has(MCI_OPEN_ELEMENT)) {
        if (MCIERROR error = LoadMedia(*device); error != 0) return error;
    }
    if (device->type == MciType::AviVideo) device->timeFormat = MCI_FORMAT_FRAMES;

    MCIDEVICEID id = Mm().Mci().Add(std::move(device));
    if (id == 0) return MCIERR_OUT_OF_MEMORY;
    if (MciDevice* added = Mm().Mci().Find(id); added->frames) CreateDriverWindow(*added);
    call.Param<MCI_OPEN_PARMS>()->wDeviceID = id;
    call.loggedDevice = id;
    return 0;
}

MCIERROR MciClose(MciCall& call) {
    if (call.device != MCI_ALL_DEVICE_ID) {
        CloseDevice(call.device);
        return 0;
    }
    std::vector<MCIDEVICEID> ids;
    Mm().Mci().ForEachId([&ids](MCIDEVICEID id) { ids.push_back(id); });
    for (MCIDEVICEID id : ids) CloseDevice(id);
    return 0;
}

}  // namespace platform::mmsystem
