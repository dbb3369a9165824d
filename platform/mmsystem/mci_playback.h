// mci_playback.h: what an MCI device does over time: runs of its timeline with their audio
// stream and end alarm, and the one notification each device owes. The end of a run is an alarm
// on the platform clock, which the message loop (or a blocking wait) fires.
// Notification rules, as MCI gives them: a run that reaches its end notifies MCI_NOTIFY_SUCCESSFUL;
// a command that cuts it short (stop, seek, close, a play to another end) notifies
// MCI_NOTIFY_ABORTED; another command asking for notification replaces it with
// MCI_NOTIFY_SUPERSEDED; a run whose sound the output refuses part-way notifies
// MCI_NOTIFY_FAILURE; a pause keeps it owed, so the run's end after a resume still notifies.
// Elsewhere: the record (mci_device.h), the commands that call these (mci_commands.h).
#pragma once

#include <cstdint>

#include "platform/mmsystem/mci_device.h"

namespace platform::mmsystem {

// Posts MM_MCINOTIFY (status, device id in lParam's low word) to window, and logs it; a window of
// 0 gets nothing. While a NotificationHold lives, the notification waits for it.
void PostNotify(MCIDEVICEID id, HWND window, WPARAM status);

// Holds back the notifications a command causes until the command has been logged, so the event
// log shows each command before what followed from it. Release (or the end of the hold) posts
// them in the order they came. One hold at a time: commands do not nest.
class NotificationHold {
public:
    NotificationHold();
    ~NotificationHold();
    NotificationHold(const NotificationHold&) = delete;
    NotificationHold& operator=(const NotificationHold&) = delete;
    void Release();
};

// The device now owes window a notification; one it owed already is superseded.
void RequestNotify(MciDevice& device, HWND window);
// Settles what the device owes (if anything) with status.
void SettleNotify(MciDevice& device, WPARAM status);

// Plays the timeline from fromMs to toMs (within the media), replacing any run; a video shows its
// frames as it goes (full screen when its mode says so, or when it has no window to play in).
// False when the audio output refuses the sound; the device is then stopped where it was.
bool StartRun(MciDevice& device, std::uint64_t fromMs, std::uint64_t toMs);
// Starts or stops the sound of a playing run as the device's audio switches now say, from where
// the run is. False when the output refuses the sound.
bool SwitchSound(MciDevice& device);
// The person stopped a full-screen run (a click on it): stopped where it was, its notification
// aborted.
void StopRunAtTheUsersRequest(MciDevice& device);
// Stops a run (playing or paused) at the position reached; nothing is notified.
void HaltRun(MciDevice& device);
void PauseRun(MciDevice& device);
void ResumeRun(MciDevice& device);
// Lets the clock run until the device's run has ended (the caller asked for MCI_WAIT).
void WaitForRunEnd(MCIDEVICEID id);

}  // namespace platform::mmsystem
