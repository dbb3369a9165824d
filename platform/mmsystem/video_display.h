// video_display.h: where a video device's frames show, and when they change. Frames go to the
// full-screen window during a full-screen run, else to the window MCI_WINDOW named, else to the
// driver's own child window (made at the open in the parent it named, hidden until a run shows in
// it). While the timeline plays, an alarm on the platform clock brings each frame at its own
// moment: the frame shown at time t is the one whose start is the last at or before t, so a
// virtual clock gives the same frames on every run and a real one the file's rate (late frames are
// skipped, not queued). A paused or stopped device keeps its frame.
// Full screen is a topmost pop-up over the whole screen, black, the frame centred and doubled when
// it fits; a click on it stops the run (as a key stopped full-screen playback on the drivers of the
// time), and it goes when the run ends.
// Elsewhere: drawing one frame (frame_painter.h), the runs (mci_playback.h).
#pragma once

#include "platform/mmsystem/mci_device.h"

namespace platform::mmsystem {

// Makes the driver's own child window of the device's parent, the frame's size, hidden.
void CreateDriverWindow(MciDevice& device);
// The window frames show in now; 0 when there is none (nothing to play in but the full screen).
HWND FrameWindow(const MciDevice& device);
// Shows the frame the timeline stands at now, when it is not the one shown, and, while it plays,
// sets the alarm for the next. `scope`: ChangedRows for a frame that follows the one shown in the
// same run (the painter still draws it whole unless the screen holds the last one untouched);
// WholeFrame for the first of a run.
void ShowFrameNow(MciDevice& device, PaintScope scope);
// Cancels the next frame's alarm; what is shown stays.
void HoldFrames(MciDevice& device);
// Shows the current frame again, whole (a new display window, a repaint).
void RedrawFrame(MciDevice& device);
void EnterFullScreen(MciDevice& device);
void LeaveFullScreen(MciDevice& device);
// Destroys the driver's own and full-screen windows.
void DestroyDriverWindows(MciDevice& device);

}  // namespace platform::mmsystem
