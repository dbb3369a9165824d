// mci_device_table.cpp: the open MCI devices.
#include "platform/mmsystem/mci_device_table.h"

#include <cassert>

#include "platform/base/upper_case.h"
#include "platform/core/system.h"
#include "platform/mmsystem/mmsystem_state.h"

namespace platform::mmsystem {

MciDeviceTable::~MciDeviceTable() {
    m_devices.ForEach([this](MCIDEVICEID, const MciDevice& device) {
        if (device.endAlarm != 0) m_system.Alarms().Cancel(device.endAlarm);
        if (device.frameAlarm != 0) m_system.Alarms().Cancel(device.frameAlarm);
        if (device.stream != 0) m_mm.Audio().Stop(device.stream);
    });
}

MciDevice* MciDeviceTable::FindByWindow(HWND window) const {
    if (window == 0) return nullptr;
    return m_devices.FindIf(
        [window](const MciDevice& device) { return device.ownWindow == window || device.fullScreenWindow == window; });
}

MCIDEVICEID MciDeviceTable::Add(std::unique_ptr<MciDevice> device) {
    MciDevice* added = device.get();
    MCIDEVICEID id = m_devices.Add(std::move(device));
    if (id != 0) added->id = id;
    return id;
}

MciDevice* MciDeviceTable::Find(MCIDEVICEID id) const { return m_devices.Find(id); }

// Device names (aliases, file names, type keywords) compare without regard to ASCII case, as DOS
// names and MCI keywords do.
MciDevice* MciDeviceTable::FindByName(std::string_view name) const {
    return m_devices.FindIf(
        [name](const MciDevice& device) { return base::EqualsIgnoringAsciiCase(DeviceName(device), name); });
}

std::unique_ptr<MciDevice> MciDeviceTable::Remove(MCIDEVICEID id) { return m_devices.Remove(id); }

void MciDeviceTable::CheckInvariants() const {
    m_devices.ForEach([&](MCIDEVICEID id, const MciDevice& device) {
        assert(id != 0 && id != MCI_ALL_DEVICE_ID && device.id == id);
        assert(device.span.IsPlaying() == (device.endAlarm != 0));
        assert(FindByName(DeviceName(device)) == &device);  // no other open device has its name
        (void)id;
        (void)device;
    });
}

}  // namespace platform::mmsystem
