// mci_device_table.h: the machine's open MCI devices by id. Ids start at 1 and count up, going
// round after 0xFFFE and passing over the devices still open, so a closed device's id is simply
// unknown until the ids have gone round (a machine that runs for days opens more devices than
// there are ids).
// Invariants: names (DeviceName) of open devices differ, compared without case; 0 and
// MCI_ALL_DEVICE_ID are never device ids. At shutdown the devices stop without notifying anyone.
// Elsewhere: the device record (mci_device.h), the commands (mci_commands.h).
#pragma once

#include <memory>
#include <string_view>

#include "platform/api/mmsystem_mci.h"
#include "platform/base/handle_table.h"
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

    // Takes the device and gives it its id; 0 when every id is open.
    MCIDEVICEID Add(std::unique_ptr<MciDevice> device);
    MciDevice* Find(MCIDEVICEID id) const;
    MciDevice* FindByName(std::string_view name) const;
    // The video device that owns the window (its own or its full-screen window), or nullptr.
    MciDevice* FindByWindow(HWND window) const;
    std::unique_ptr<MciDevice> Remove(MCIDEVICEID id);
    std::size_t OpenCount() const { return m_devices.Size(); }

    // Ids of every open device, in order.
    template <typename F>
    void ForEachId(F&& visit) const {
        m_devices.ForEach([&visit](MCIDEVICEID id, const MciDevice&) { visit(id); });
    }

    void CheckInvariants() const;

private:
    System& m_system;
    MmState& m_mm;
    base::HandleTable<MciDevice> m_devices{1, MCI_ALL_DEVICE_ID - 1};
};

}  // namespace platform::mmsystem
