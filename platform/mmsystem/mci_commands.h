// mci_commands.h: the MCI command messages, one handler each, as mciSendCommand hands them out
// once it has checked the device and the parameter block. A handler answers 0 or an MCIERR_*
// code and notes what the event log should show of the call.
// Notifications: a handler that arranges its own (a play, a resume) sets notifyTaken; for every
// other command asked to notify, mciSendCommand notifies MCI_NOTIFY_SUCCESSFUL once it succeeded.
// A command that fails notifies nothing.
// Elsewhere: dispatch and logging (mci_api.cpp), timelines and notifications (mci_playback.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/api/mmsystem_mci.h"
#include "platform/mmsystem/mci_device.h"

namespace platform::mmsystem {

struct MciCall {
    MCIDEVICEID device = 0;
    DWORD flags = 0;
    DWORD_PTR param = 0;

    // What the log shows besides the command, the flags and the result.
    MCIDEVICEID loggedDevice = 0;
    std::optional<std::string> type, element, alias;
    std::optional<DWORD> item, value;
    bool notifyTaken = false;
    bool waitForRunEnd = false;  // MCI_WAIT on a run: mciSendCommand waits once it has logged

    bool Has(DWORD flag) const { return (flags & flag) != 0; }
    template <typename Block>
    Block* Param() const { return reinterpret_cast<Block*>(param); }
    HWND Callback() const { return param == 0 ? HWND{0} : LOWORD(Param<MCI_GENERIC_PARMS>()->dwCallback); }
};

// mci_open.cpp
MCIERROR MciOpen(MciCall& call);
MCIERROR MciClose(MciCall& call);  // call.device may be MCI_ALL_DEVICE_ID

// mci_transport.cpp
MCIERROR MciPlay(MciDevice& device, MciCall& call);
MCIERROR MciStop(MciDevice& device, MciCall& call);
MCIERROR MciPause(MciDevice& device, MciCall& call);
MCIERROR MciResume(MciDevice& device, MciCall& call);
MCIERROR MciSeek(MciDevice& device, MciCall& call);

// mci_queries.cpp
MCIERROR MciStatus(MciDevice& device, MciCall& call);
MCIERROR MciGetDevCaps(MciDevice& device, MciCall& call);
MCIERROR MciSet(MciDevice& device, MciCall& call);
MCIERROR MciWhere(MciDevice& device, MciCall& call);
MCIERROR MciWindow(MciDevice& device, MciCall& call);

}  // namespace platform::mmsystem
