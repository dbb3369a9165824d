// mci_device.cpp: device-type names and the names a device answers to.
#include "platform/mmsystem/mci_device.h"

#include "platform/base/upper_case.h"

namespace platform::mmsystem {

namespace {

struct TypeName {
    const char* name;
    MciType type;
};
constexpr TypeName TYPE_NAMES[] = {
    {"WAVEAUDIO", MciType::WaveAudio},
    {"AVIVIDEO", MciType::AviVideo},
    {"MCIMPEG", MciType::Mpeg},
};

struct Extension {
    const char* extension;
    MciType type;
};
constexpr Extension EXTENSIONS[] = {
    {"WAV", MciType::WaveAudio},
    {"AVI", MciType::AviVideo},
    {"MPG", MciType::Mpeg},
};

}  // namespace

bool MciTypeFromName(std::string_view name, MciType& type) {
    for (const TypeName& entry : TYPE_NAMES) {
        if (base::EqualsIgnoringAsciiCase(name, entry.name)) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

bool MciTypeFromElement(std::string_view element, MciType& type) {
    std::size_t dot = element.rfind('.');
    std::size_t slash = element.find_last_of("\\/+");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot)) return false;
    std::string_view extension = element.substr(dot + 1);
    for (const Extension& entry : EXTENSIONS) {
        if (base::EqualsIgnoringAsciiCase(extension, entry.extension)) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

std::string_view MciTypeName(MciType type) {
    for (const TypeName& entry : TYPE_NAMES) {
        if (entry.type == type) return entry.name;
    }
    return "?";
}

bool IsVideoType(MciType type) { return type != MciType::WaveAudio; }

std::string DeviceName(const MciDevice& device) {
    if (!device.alias.empty()) return device.alias;
    if (!device.element.empty()) return device.element;
    return std::string(MciTypeName(device.type));
}

std::uint64_t MediaToMs(const MciDevice& device, DWORD value) {
    if (device.type == MciType::AviVideo && device.timeFormat == MCI_FORMAT_FRAMES)
        return device.video.FrameStartMs(value);
    return value;
}

DWORD MsToMedia(const MciDevice& device, std::uint64_t ms) {
    if (device.type == MciType::AviVideo && device.timeFormat == MCI_FORMAT_FRAMES) return device.video.FrameAt(ms);
    return ms > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<DWORD>(ms);
}

DWORD MediaLength(const MciDevice& device) {
    if (device.type == MciType::AviVideo && device.timeFormat == MCI_FORMAT_FRAMES) return device.video.frames;
    return MsToMedia(device, device.lengthMs);
}

bool SupportsTimeFormat(MciType type, DWORD format) {
    if (format == MCI_FORMAT_MILLISECONDS) return true;
    return type == MciType::AviVideo && format == MCI_FORMAT_FRAMES;
}

}  // namespace platform::mmsystem
