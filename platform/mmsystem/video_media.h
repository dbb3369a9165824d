// video_media.h: a video file loaded into a device of the AVI or the MPEG driver: the whole file
// read through the multimedia file layer (so "title+element" names work too), an AVI file's header
// checked for its frame timeline, its frames and sound track opened by the machine's decoder, and
// a palette built from the colours of a palettised video. A file that cannot be played is refused
// with the reason in the event log, and nothing of it is kept.
// Elsewhere: the decoder (video_decoder.h), showing the frames (video_display.h).
#pragma once

#include "platform/api/mmsystem_mci.h"
#include "platform/mmsystem/mci_device.h"

namespace platform::mmsystem {

// Files above this are refused before any of them is read; a title's videos of the time were a
// few megabytes.
constexpr std::uint32_t MAX_VIDEO_FILE_BYTES = 64u * 1024u * 1024u;

// Loads the device's element; 0, or MCIERR_FILE_NOT_FOUND, MCIERR_FILE_READ, MCIERR_INVALID_FILE.
MCIERROR LoadVideoMedia(MciDevice& device);
// Gives up what a video device holds: its windows and its palette.
void ReleaseVideoMedia(MciDevice& device);

}  // namespace platform::mmsystem
