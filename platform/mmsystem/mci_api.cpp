// mci_api.cpp: mciSendCommand and mciGetDeviceID: checking the device and the parameter block,
// handing the command to its handler, logging it with its result, and the notifications that
// follow a command that finished at once.
#include <cstdio>
#include <string>

#include "platform/api/mmsystem_mci.h"
#include "platform/base/bounded_copy.h"
#include "platform/core/system.h"
#include "platform/mmsystem/mci_commands.h"
#include "platform/mmsystem/mci_device_table.h"
#include "platform/mmsystem/mci_playback.h"
#include "platform/mmsystem/mmsystem_state.h"

namespace platform::mmsystem {

namespace {

using Handler = MCIERROR (*)(MciDevice&, MciCall&);

struct Command {
    UINT message;
    const char* name;
    Handler handler;  // null: known to MCI, not offered by these drivers
};

constexpr Command COMMANDS[] = {
    {MCI_OPEN, "MCI_OPEN", nullptr},  // handled before any device exists
    {MCI_CLOSE, "MCI_CLOSE", nullptr},
    {MCI_PLAY, "MCI_PLAY", MciPlay},
    {MCI_STOP, "MCI_STOP", MciStop},
    {MCI_PAUSE, "MCI_PAUSE", MciPause},
    {MCI_RESUME, "MCI_RESUME", MciResume},
    {MCI_SEEK, "MCI_SEEK", MciSeek},
    {MCI_STATUS, "MCI_STATUS", MciStatus},
    {MCI_SET, "MCI_SET", MciSet},
    {MCI_GETDEVCAPS, "MCI_GETDEVCAPS", MciGetDevCaps},
    {MCI_WHERE, "MCI_WHERE", MciWhere},
    {MCI_WINDOW, "MCI_WINDOW", MciWindow},
    {MCI_ESCAPE, "MCI_ESCAPE", nullptr},
    {MCI_INFO, "MCI_INFO", nullptr},
    {MCI_SPIN, "MCI_SPIN", nullptr},
    {MCI_STEP, "MCI_STEP", nullptr},
    {MCI_RECORD, "MCI_RECORD", nullptr},
    {MCI_SYSINFO, "MCI_SYSINFO", nullptr},
    {MCI_BREAK, "MCI_BREAK", nullptr},
    {MCI_SOUND, "MCI_SOUND", nullptr},
    {MCI_SAVE, "MCI_SAVE", nullptr},
    {MCI_CUE, "MCI_CUE", nullptr},
    {MCI_REALIZE, "MCI_REALIZE", nullptr},
    {MCI_PUT, "MCI_PUT", nullptr},
    {MCI_FREEZE, "MCI_FREEZE", nullptr},
    {MCI_UNFREEZE, "MCI_UNFREEZE", nullptr},
    {MCI_LOAD, "MCI_LOAD", nullptr},
    {MCI_CUT, "MCI_CUT", nullptr},
    {MCI_COPY, "MCI_COPY", nullptr},
    {MCI_PASTE, "MCI_PASTE", nullptr},
    {MCI_UPDATE, "MCI_UPDATE", nullptr},
    {MCI_DELETE, "MCI_DELETE", nullptr},
};

const Command* FindCommand(UINT message) {
    for (const Command& command : COMMANDS) {
        if (command.message == message) return &command;
    }
    return nullptr;
}

MCIERROR Dispatch(const Command* command, UINT message, MciCall& call) {
    if (command == nullptr) return MCIERR_UNRECOGNIZED_COMMAND;
    if (call.Has(MCI_NOTIFY) && call.param == 0) return MCIERR_NULL_PARAMETER_BLOCK;
    if (message == MCI_OPEN) {
        if (call.param == 0) return MCIERR_NULL_PARAMETER_BLOCK;
        return MciOpen(call);
    }
    if (message == MCI_CLOSE) {
        if (call.device != MCI_ALL_DEVICE_ID && Mm().Mci().Find(call.device) == nullptr)
            return MCIERR_INVALID_DEVICE_ID;
        return MciClose(call);
    }
    if (call.device == MCI_ALL_DEVICE_ID) return MCIERR_CANNOT_USE_ALL;
    MciDevice* device = Mm().Mci().Find(call.device);
    if (device == nullptr) return MCIERR_INVALID_DEVICE_ID;
    if (command->handler == nullptr) return MCIERR_UNSUPPORTED_FUNCTION;
    return command->handler(*device, call);
}

std::string UnknownCommandName(UINT message) {
    char hex[8];
    std::snprintf(hex, sizeof(hex), "0x%04X", static_cast<unsigned>(message));
    return hex;
}

void Log(const Command* command, UINT message, const MciCall& call, MCIERROR result) {
    Event event("mci");
    event.Str("command", command != nullptr ? std::string(command->name) : UnknownCommandName(message));
    event.Int("device", call.loggedDevice).Int("flags", call.flags);
    if (call.type) event.Str("type", *call.type);
    if (call.element) event.Str("element", *call.element);
    if (call.alias) event.Str("alias", *call.alias);
    if (call.item) event.Int("item", *call.item);
    if (call.value) event.Int("value", *call.value);
    if (call.Has(MCI_NOTIFY) && call.param != 0) event.Int("callback", call.Callback());
    event.Int("result", result);
    Sys().Log().Write(event);
}

}  // namespace

}  // namespace platform::mmsystem

using namespace platform::mmsystem;

MCIERROR mciSendCommand(MCIDEVICEID device, UINT message, DWORD flags, DWORD_PTR param) {
    MciCall call;
    call.device = device;
    call.flags = flags;
    call.param = param;
    call.loggedDevice = message == MCI_OPEN ? 0 : device;
    const Command* command = FindCommand(message);
    NotificationHold hold;
    MCIERROR result = Dispatch(command, message, call);
    Log(command, message, call, result);
    if (result != 0) return result;

    MciDevice* open = Mm().Mci().Find(call.loggedDevice);
    if (call.Has(MCI_NOTIFY) && !call.notifyTaken) {
        // The command is done: what the device owed until now is superseded by this answer.
        if (open != nullptr) SettleNotify(*open, MCI_NOTIFY_SUPERSEDED);
        PostNotify(call.loggedDevice, call.Callback(), MCI_NOTIFY_SUCCESSFUL);
    }
    // What the command caused is posted before a wait lets time run on.
    hold.Release();
    if (call.waitForRunEnd) WaitForRunEnd(call.loggedDevice);
    return 0;
}

MCIDEVICEID mciGetDeviceID(LPCSTR name) {
    constexpr std::size_t MAX_NAME = 255;
    if (name == nullptr) return 0;
    std::size_t length = platform::base::BoundedLength(name, MAX_NAME + 1);
    if (length > MAX_NAME) return 0;
    MciDevice* device = Mm().Mci().FindByName(std::string_view(name, length));
    return device == nullptr ? 0 : device->id;
}
