// mci_device_table.h: the machine's open MCI devices by id. Ids start at 1 and count up; an id is
// never given out again while the machine runs, so a closed device's id is simply unknown.
// Invariants: names (DeviceName) of open devices differ, compared without case; 0 and
// MCI_ALL_DEVICE_ID are never device ids. At shutdown the devices stop without notifying anyone.
// Elsewhere: the device record (mci_device.h), the commands (mci_commands.h).
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "platform/mmsystem/mci_device.h"

namespace platform {
class System;
}

namespace platform::mmsystem {

class MmState;

class MciDeviceTable {
public:
    MciDeviceTable(System& system, MmState& mm) : m_system(system), m_mm(mm) {}
    ~MciDeviceTable();
    MciDeviceTable(const MciDeviceTable&) = delete;
    MciDeviceTable& operator=(const MciDeviceTable&) = delete;

    // Takes the device and gives it its id; 0 when the ids have run out.
    MCIDEVICEID Add(std::unique_ptr<MciDevice> device);
    MciDevice* Find(MCIDEVICEID id) const;
    MciDevice* FindByName(std::string_view name) const;
    // The video device that owns the window (its own or its full-screen window), or nullptr.
    MciDevice* FindByWindow(HWND window) const;
    std::unique_ptr<MciDevice> Remove(MCIDEVICEID id);
    std::size_t OpenCount() const { return m_devices.size(); }

    // Ids of every open device, in order.
    template <typename F>
    void ForEachId(F&& visit) const {
        for (const auto& [id, device] : m_devices) visit(id);
    }

    void CheckInvariants() const;

private:
    System& m_system;
    MmState& m_mm;
    std::map<MCIDEVICEID, std::unique_ptr<MciDevice>> m_devices;
    MCIDEVICEID m_nextId = 1;
};

}  // namespace platform::mmsystem
