// mci_device_table.cpp: the open MCI devices.
#include "platform/mmsystem/mci_device_table.h"

#include <cassert>

#include "platform/base/upper_case.h"
#include "platform/core/system.h"
#include "platform/mmsystem/mmsystem_state.h"

namespace platform::mmsystem {

MciDeviceTable::~MciDeviceTable() {
    for (auto& [id, device] : m_devices) {
        if (device->endAlarm != 0) m_system.Alarms().Cancel(device->endAlarm);
        if (device->frameAlarm != 0) m_system.Alarms().Cancel(device->frameAlarm);
        if (device->stream != 0) m_mm.Audio().Stop(device->stream);
    }
}

MciDevice* MciDeviceTable::FindByWindow(HWND window) const {
    if (window == 0) return nullptr;
    for (const auto& [id, device] : m_devices) {
        if (device->ownWindow == window || device->fullScreenWindow == window) return device.get();
    }
    return nullptr;
}

MCIDEVICEID MciDeviceTable::Add(std::unique_ptr<MciDevice> device) {
    if (m_nextId == 0 || m_nextId == MCI_ALL_DEVICE_ID) return 0;
    MCIDEVICEID id = m_nextId++;
    device->id = id;
    m_devices.emplace(id, std::move(device));
    return id;
}

MciDevice* MciDeviceTable::Find(MCIDEVICEID id) const {
    auto it = m_devices.find(id);
    return it == m_devices.end() ? nullptr : it->second.get();
}

// Device names (aliases, file names, type keywords) compare without regard to ASCII case, as DOS
// names and MCI keywords do.
MciDevice* MciDeviceTable::FindByName(std::string_view name) const {
    for (const auto& [id, device] : m_devices) {
        if (base::EqualsIgnoringAsciiCase(DeviceName(*device), name)) return device.get();
    }
    return nullptr;
}

std::unique_ptr<MciDevice> MciDeviceTable::Remove(MCIDEVICEID id) {
    auto it = m_devices.find(id);
    if (it == m_devices.end()) return nullptr;
    std::unique_ptr<MciDevice> device = std::move(it->second);
    m_devices.erase(it);
    return device;
}

void MciDeviceTable::CheckInvariants() const {
    for (const auto& [id, device] : m_devices) {
        assert(id != 0 && id != MCI_ALL_DEVICE_ID && device->id == id);
        assert(device->span.IsPlaying() == (device->endAlarm != 0));
        for (const auto& [otherId, other] : m_devices) {
            assert(otherId == id || !base::EqualsIgnoringAsciiCase(DeviceName(*device), DeviceName(*other)));
            (void)otherId;
            (void)other;
        }
        (void)id;
    }
}

}  // namespace platform::mmsystem
