// mci_device.h: one open MCI device as a plain record: its type, the names it answers to, the
// media it holds (a WAVE sound, or a video with its frames and sound track, or nothing yet), its
// settings (time format, audio, windows), its timeline and the notification it owes.
// Invariants: a device with media has lengthMs from that media; endAlarm, frameAlarm and stream are
// set only while the timeline plays; notifyWindow is meaningful only while notifyPending; a video
// device owns its palette, its own window and its full-screen window, and gives them up at close.
// Elsewhere: the table of open devices (mci_device_table.h), playing and notifying
// (mci_playback.h), the commands (mci_commands.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api/mmsystem_mci.h"
#include "platform/core/alarm_queue.h"
#include "platform/mmsystem/audio_output.h"
#include "platform/mmsystem/avi_header.h"
#include "platform/mmsystem/frame_painter.h"
#include "platform/mmsystem/play_span.h"
#include "platform/mmsystem/video_decoder.h"
#include "platform/mmsystem/wave_file.h"

namespace platform::mmsystem {

enum class MciType { WaveAudio, AviVideo, Mpeg };

enum class VideoMode { Window, FullScreen };

constexpr std::uint32_t NO_FRAME_SHOWN = 0xFFFFFFFFu;

struct MciDevice {
    bool IsAudible() const { return audioLeft || audioRight; }

    MCIDEVICEID id = 0;
    MciType type = MciType::WaveAudio;
    std::string alias;    // as given with MCI_OPEN_ALIAS, else empty
    std::string element;  // as given with MCI_OPEN_ELEMENT, else empty

    bool hasMedia = false;
    WaveSound sound;        // WaveAudio with media; a video's sound track (no samples without one)
    AviHeader video;        // a video's frame timeline: an AVI's header, or what an MPEG stream gives
    std::unique_ptr<VideoStream> frames;  // a video's frames
    HPALETTE palette = 0;   // built from a palettised video's colours, answered as its palette
    FramePainter painter;   // draws the video's frames
    std::uint64_t lengthMs = 0;

    DWORD timeFormat = MCI_FORMAT_MILLISECONDS;
    bool audioLeft = true;   // MCI_SET_AUDIO, by channel
    bool audioRight = true;
    bool videoOn = true;
    DWORD style = 0;             // MCI_ANIM_OPEN_WS
    HWND parent = 0;             // MCI_ANIM_OPEN_PARENT
    HWND displayWindow = 0;      // MCI_WINDOW; 0: the driver's own
    HWND ownWindow = 0;          // the driver's own: a child of `parent` made at the open
    HWND fullScreenWindow = 0;   // while a full-screen run shows
    UINT showCommand = 0;
    VideoMode videoMode = VideoMode::Window;
    std::uint32_t shownFrame = NO_FRAME_SHOWN;
    bool frameErrorLogged = false;  // a frame that did not decode is reported once

    PlaySpan span;
    AlarmQueue::AlarmId endAlarm = 0;
    AlarmQueue::AlarmId frameAlarm = 0;
    StreamId stream = 0;

    bool notifyPending = false;
    HWND notifyWindow = 0;
};

// The type a device-type name stands for ("waveaudio", any case); false for an unknown name.
bool MciTypeFromName(std::string_view name, MciType& type);
// The type the [mci extensions] of a machine of the era gave a file's extension.
bool MciTypeFromElement(std::string_view element, MciType& type);
std::string_view MciTypeName(MciType type);
bool IsVideoType(MciType type);
// Positions in the device's time format (milliseconds, or frames of an AVI file) and back.
std::uint64_t MediaToMs(const MciDevice& device, DWORD value);
DWORD MsToMedia(const MciDevice& device, std::uint64_t ms);
DWORD MediaLength(const MciDevice& device);
// Whether the device type counts in this time format.
bool SupportsTimeFormat(MciType type, DWORD format);
// The name the device answers to: its alias, else its element, else its type name.
std::string DeviceName(const MciDevice& device);

}  // namespace platform::mmsystem
