// mmsystem_mci.h: the Media Control Interface as the command-message API: mciSendCommand with
// its commands, flags, parameter blocks and error codes, mciGetErrorString, and MM_MCINOTIFY.
// Device types: "WAVEAUDIO" (WAVE files), "AVIVIDEO" (AVI files; positions in frames; a video
// runs for the length its header gives, its frames and sound not decoded) and "MCIMPEG" (no
// decoder: an MPEG file runs for no time), each present or not as the machine's settings say.
// Device ids start at 1 and are not given out again while the machine runs, so a stale id is
// simply unknown. A parameter block is a native pointer passed as a DWORD_PTR; a callback is a
// window handle in dwCallback's low word.
// Elsewhere: wave output and sndPlaySound (mmsystem_wave.h), the mmio file calls (mmsystem_mmio.h).
#pragma once

#include "platform/api/win_types.h"

using MCIERROR = DWORD;  // 0 = no error
using MCIDEVICEID = UINT;

// ---- Command messages -----------------------------------------------------------------------
constexpr UINT MCI_OPEN = 0x0803;
constexpr UINT MCI_CLOSE = 0x0804;
constexpr UINT MCI_ESCAPE = 0x0805;
constexpr UINT MCI_PLAY = 0x0806;
constexpr UINT MCI_SEEK = 0x0807;
constexpr UINT MCI_STOP = 0x0808;
constexpr UINT MCI_PAUSE = 0x0809;
constexpr UINT MCI_INFO = 0x080A;
constexpr UINT MCI_GETDEVCAPS = 0x080B;
constexpr UINT MCI_SPIN = 0x080C;
constexpr UINT MCI_SET = 0x080D;
constexpr UINT MCI_STEP = 0x080E;
constexpr UINT MCI_RECORD = 0x080F;
constexpr UINT MCI_SYSINFO = 0x0810;
constexpr UINT MCI_BREAK = 0x0811;
constexpr UINT MCI_SOUND = 0x0812;
constexpr UINT MCI_SAVE = 0x0813;
constexpr UINT MCI_STATUS = 0x0814;
constexpr UINT MCI_CUE = 0x0830;
constexpr UINT MCI_REALIZE = 0x0840;
constexpr UINT MCI_WINDOW = 0x0841;
constexpr UINT MCI_PUT = 0x0842;
constexpr UINT MCI_WHERE = 0x0843;
constexpr UINT MCI_FREEZE = 0x0844;
constexpr UINT MCI_UNFREEZE = 0x0845;
constexpr UINT MCI_LOAD = 0x0850;
constexpr UINT MCI_CUT = 0x0851;
constexpr UINT MCI_COPY = 0x0852;
constexpr UINT MCI_PASTE = 0x0853;
constexpr UINT MCI_UPDATE = 0x0854;
constexpr UINT MCI_RESUME = 0x0855;
constexpr UINT MCI_DELETE = 0x0856;

// Every open device at once (MCI_CLOSE only).
constexpr MCIDEVICEID MCI_ALL_DEVICE_ID = 0xFFFF;

// ---- Flags common to every command ----------------------------------------------------------
constexpr DWORD MCI_NOTIFY = 0x00000001;  // post MM_MCINOTIFY to dwCallback's window when done
constexpr DWORD MCI_WAIT = 0x00000002;    // return only when the command has finished
constexpr DWORD MCI_FROM = 0x00000004;    // MCI_PLAY: dwFrom is valid
constexpr DWORD MCI_TO = 0x00000008;      // MCI_PLAY, MCI_SEEK: dwTo is valid
constexpr DWORD MCI_TRACK = 0x00000010;

// ---- MM_MCINOTIFY ---------------------------------------------------------------------------
// wParam: one MCI_NOTIFY_* value; lParam: the device id in its low word. Posted to the window in
// dwCallback's low word. A device owes at most one: a play (or resume) with MCI_NOTIFY owes it
// until its run ends (SUCCESSFUL, on the platform clock); a stop, seek, close or play to another
// end cuts it short (ABORTED); another command with MCI_NOTIFY takes it over (SUPERSEDED); the
// audio output failing under it ends it (FAILURE). A pause keeps it owed. Any other command with
// MCI_NOTIFY is done at once and notifies SUCCESSFUL; a command that fails notifies nothing.
constexpr UINT MM_MCINOTIFY = 0x03B9;
constexpr WPARAM MCI_NOTIFY_SUCCESSFUL = 0x0001;  // the command finished (a play reached its end)
constexpr WPARAM MCI_NOTIFY_SUPERSEDED = 0x0002;  // another command asked for notification first
constexpr WPARAM MCI_NOTIFY_ABORTED = 0x0004;     // a command cut the pending one short
constexpr WPARAM MCI_NOTIFY_FAILURE = 0x0008;     // the device failed while carrying it out

// ---- MCI_OPEN -------------------------------------------------------------------------------
constexpr DWORD MCI_OPEN_SHAREABLE = 0x00000100;
constexpr DWORD MCI_OPEN_ELEMENT = 0x00000200;     // lpstrElementName is valid
constexpr DWORD MCI_OPEN_ALIAS = 0x00000400;       // lpstrAlias is valid
constexpr DWORD MCI_OPEN_ELEMENT_ID = 0x00000800;  // not supported here
constexpr DWORD MCI_OPEN_TYPE_ID = 0x00001000;     // not supported here
constexpr DWORD MCI_OPEN_TYPE = 0x00002000;        // lpstrDeviceType is valid
// The animation and AVI drivers' open flags (MCI_ANIM_OPEN_PARMS).
constexpr DWORD MCI_ANIM_OPEN_WS = 0x00010000;        // dwStyle is valid
constexpr DWORD MCI_ANIM_OPEN_PARENT = 0x00020000;    // hWndParent is valid
constexpr DWORD MCI_ANIM_OPEN_NOSTATIC = 0x00040000;

// ---- MCI_PLAY (AVI driver) ------------------------------------------------------------------
constexpr DWORD MCI_MCIAVI_PLAY_WINDOW = 0x01000000;      // play in the display window
constexpr DWORD MCI_MCIAVI_PLAY_FULLSCREEN = 0x02000000;  // play on the whole screen

// ---- MCI_SEEK -------------------------------------------------------------------------------
constexpr DWORD MCI_SEEK_TO_START = 0x00000100;
constexpr DWORD MCI_SEEK_TO_END = 0x00000200;

// ---- MCI_STATUS -----------------------------------------------------------------------------
constexpr DWORD MCI_STATUS_ITEM = 0x00000100;   // dwItem is valid
constexpr DWORD MCI_STATUS_START = 0x00000200;  // with MCI_STATUS_POSITION: where the media starts

constexpr DWORD MCI_STATUS_LENGTH = 0x00000001;
constexpr DWORD MCI_STATUS_POSITION = 0x00000002;
constexpr DWORD MCI_STATUS_NUMBER_OF_TRACKS = 0x00000003;
constexpr DWORD MCI_STATUS_MODE = 0x00000004;
constexpr DWORD MCI_STATUS_MEDIA_PRESENT = 0x00000005;
constexpr DWORD MCI_STATUS_TIME_FORMAT = 0x00000006;
constexpr DWORD MCI_STATUS_READY = 0x00000007;
constexpr DWORD MCI_STATUS_CURRENT_TRACK = 0x00000008;
// The animation and AVI drivers' items.
constexpr DWORD MCI_ANIM_STATUS_HWND = 0x00004003;  // the display window
constexpr DWORD MCI_ANIM_STATUS_HPAL = 0x00004004;  // the video's palette; 0 when it has none

// MCI_STATUS_MODE answers.
constexpr DWORD MCI_MODE_NOT_READY = 524;
constexpr DWORD MCI_MODE_STOP = 525;
constexpr DWORD MCI_MODE_PLAY = 526;
constexpr DWORD MCI_MODE_RECORD = 527;
constexpr DWORD MCI_MODE_SEEK = 528;
constexpr DWORD MCI_MODE_PAUSE = 529;
constexpr DWORD MCI_MODE_OPEN = 530;

// Time formats (MCI_STATUS_TIME_FORMAT, MCI_SET_TIME_FORMAT).
constexpr DWORD MCI_FORMAT_MILLISECONDS = 0;
constexpr DWORD MCI_FORMAT_FRAMES = 3;

// ---- MCI_SET --------------------------------------------------------------------------------
constexpr DWORD MCI_SET_DOOR_OPEN = 0x00000100;
constexpr DWORD MCI_SET_DOOR_CLOSED = 0x00000200;
constexpr DWORD MCI_SET_TIME_FORMAT = 0x00000400;  // dwTimeFormat is valid
constexpr DWORD MCI_SET_AUDIO = 0x00000800;        // dwAudio is valid
constexpr DWORD MCI_SET_VIDEO = 0x00001000;
constexpr DWORD MCI_SET_ON = 0x00002000;
constexpr DWORD MCI_SET_OFF = 0x00004000;

constexpr DWORD MCI_SET_AUDIO_ALL = 0x00000000;
constexpr DWORD MCI_SET_AUDIO_LEFT = 0x00000001;
constexpr DWORD MCI_SET_AUDIO_RIGHT = 0x00000002;

// ---- MCI_GETDEVCAPS -------------------------------------------------------------------------
constexpr DWORD MCI_GETDEVCAPS_ITEM = 0x00000100;  // dwItem is valid

constexpr DWORD MCI_GETDEVCAPS_CAN_RECORD = 0x00000001;
constexpr DWORD MCI_GETDEVCAPS_HAS_AUDIO = 0x00000002;
constexpr DWORD MCI_GETDEVCAPS_HAS_VIDEO = 0x00000003;
constexpr DWORD MCI_GETDEVCAPS_DEVICE_TYPE = 0x00000004;
constexpr DWORD MCI_GETDEVCAPS_USES_FILES = 0x00000005;
constexpr DWORD MCI_GETDEVCAPS_COMPOUND_DEVICE = 0x00000006;
constexpr DWORD MCI_GETDEVCAPS_CAN_EJECT = 0x00000007;
constexpr DWORD MCI_GETDEVCAPS_CAN_PLAY = 0x00000008;
constexpr DWORD MCI_GETDEVCAPS_CAN_SAVE = 0x00000009;

// MCI_GETDEVCAPS_DEVICE_TYPE answers.
constexpr DWORD MCI_DEVTYPE_DIGITAL_VIDEO = 515;
constexpr DWORD MCI_DEVTYPE_WAVEFORM_AUDIO = 522;

// ---- MCI_WHERE, MCI_WINDOW (animation and AVI drivers) --------------------------------------
constexpr DWORD MCI_ANIM_WHERE_SOURCE = 0x00020000;
constexpr DWORD MCI_ANIM_WHERE_DESTINATION = 0x00040000;
constexpr DWORD MCI_OVLY_WHERE_SOURCE = 0x00020000;
constexpr DWORD MCI_OVLY_WHERE_DESTINATION = 0x00040000;

constexpr DWORD MCI_ANIM_WINDOW_HWND = 0x00010000;   // hWnd is valid (0: the driver's own window)
constexpr DWORD MCI_ANIM_WINDOW_STATE = 0x00040000;  // nCmdShow is valid
constexpr DWORD MCI_ANIM_WINDOW_TEXT = 0x00080000;   // lpstrText is valid
constexpr HWND MCI_ANIM_WINDOW_DEFAULT = 0;

// ---- Parameter blocks -----------------------------------------------------------------------
struct MCI_GENERIC_PARMS {
    DWORD dwCallback;
};

struct MCI_OPEN_PARMS {
    DWORD dwCallback;
    MCIDEVICEID wDeviceID;  // out: the new device's id
    UINT wReserved0;
    LPCSTR lpstrDeviceType;
    LPCSTR lpstrElementName;
    LPCSTR lpstrAlias;
};

// MCI_OPEN_PARMS followed by the window the AVI driver shows its frames in.
struct MCI_ANIM_OPEN_PARMS {
    DWORD dwCallback;
    MCIDEVICEID wDeviceID;
    UINT wReserved0;
    LPCSTR lpstrDeviceType;
    LPCSTR lpstrElementName;
    LPCSTR lpstrAlias;
    DWORD dwStyle;
    HWND hWndParent;
    UINT wReserved1;
};

struct MCI_PLAY_PARMS {
    DWORD dwCallback;
    DWORD dwFrom;
    DWORD dwTo;
};

struct MCI_SEEK_PARMS {
    DWORD dwCallback;
    DWORD dwTo;
};

struct MCI_STATUS_PARMS {
    DWORD dwCallback;
    DWORD dwReturn;  // out
    DWORD dwItem;
    DWORD dwTrack;
};

struct MCI_SET_PARMS {
    DWORD dwCallback;
    DWORD dwTimeFormat;
    DWORD dwAudio;
};

struct MCI_GETDEVCAPS_PARMS {
    DWORD dwCallback;
    DWORD dwReturn;  // out
    DWORD dwItem;
};

// MCI_WHERE answers a rectangle whose right and bottom hold its width and height, as MCI writes
// rectangles; with the origin at 0, 0 both readings agree.
struct MCI_ANIM_RECT_PARMS {
    DWORD dwCallback;
    RECT rc;
};

struct MCI_OVLY_RECT_PARMS {
    DWORD dwCallback;
    RECT rc;
};

struct MCI_ANIM_WINDOW_PARMS {
    DWORD dwCallback;
    HWND hWnd;
    UINT wReserved1;
    UINT nCmdShow;
    UINT wReserved2;
    LPCSTR lpstrText;
};

// ---- Errors ---------------------------------------------------------------------------------
constexpr MCIERROR MCIERR_BASE = 256;
constexpr MCIERROR MCIERR_INVALID_DEVICE_ID = MCIERR_BASE + 1;
constexpr MCIERROR MCIERR_UNRECOGNIZED_KEYWORD = MCIERR_BASE + 3;
constexpr MCIERROR MCIERR_UNRECOGNIZED_COMMAND = MCIERR_BASE + 5;
constexpr MCIERROR MCIERR_HARDWARE = MCIERR_BASE + 6;
constexpr MCIERROR MCIERR_INVALID_DEVICE_NAME = MCIERR_BASE + 7;
constexpr MCIERROR MCIERR_OUT_OF_MEMORY = MCIERR_BASE + 8;
constexpr MCIERROR MCIERR_DEVICE_OPEN = MCIERR_BASE + 9;
constexpr MCIERROR MCIERR_CANNOT_LOAD_DRIVER = MCIERR_BASE + 10;
constexpr MCIERROR MCIERR_MISSING_PARAMETER = MCIERR_BASE + 17;
constexpr MCIERROR MCIERR_UNSUPPORTED_FUNCTION = MCIERR_BASE + 18;
constexpr MCIERROR MCIERR_FILE_NOT_FOUND = MCIERR_BASE + 19;
constexpr MCIERROR MCIERR_DEVICE_NOT_READY = MCIERR_BASE + 20;
constexpr MCIERROR MCIERR_INTERNAL = MCIERR_BASE + 21;
constexpr MCIERROR MCIERR_DRIVER = MCIERR_BASE + 22;
constexpr MCIERROR MCIERR_CANNOT_USE_ALL = MCIERR_BASE + 23;
constexpr MCIERROR MCIERR_EXTENSION_NOT_FOUND = MCIERR_BASE + 25;
constexpr MCIERROR MCIERR_OUTOFRANGE = MCIERR_BASE + 26;
constexpr MCIERROR MCIERR_FLAGS_NOT_COMPATIBLE = MCIERR_BASE + 28;
constexpr MCIERROR MCIERR_DEVICE_TYPE_REQUIRED = MCIERR_BASE + 31;
constexpr MCIERROR MCIERR_DUPLICATE_ALIAS = MCIERR_BASE + 33;
constexpr MCIERROR MCIERR_BAD_CONSTANT = MCIERR_BASE + 34;
constexpr MCIERROR MCIERR_BAD_TIME_FORMAT = MCIERR_BASE + 37;
constexpr MCIERROR MCIERR_INVALID_FILE = MCIERR_BASE + 40;
constexpr MCIERROR MCIERR_NULL_PARAMETER_BLOCK = MCIERR_BASE + 41;
constexpr MCIERROR MCIERR_NONAPPLICABLE_FUNCTION = MCIERR_BASE + 46;
constexpr MCIERROR MCIERR_FILENAME_REQUIRED = MCIERR_BASE + 48;
constexpr MCIERROR MCIERR_DEVICE_NOT_INSTALLED = MCIERR_BASE + 50;
constexpr MCIERROR MCIERR_DEVICE_LENGTH = MCIERR_BASE + 54;
constexpr MCIERROR MCIERR_WAVE_OUTPUTSINUSE = MCIERR_BASE + 64;
constexpr MCIERROR MCIERR_WAVE_OUTPUTSUNSUITABLE = MCIERR_BASE + 70;
constexpr MCIERROR MCIERR_NO_WINDOW = MCIERR_BASE + 90;
constexpr MCIERROR MCIERR_FILE_READ = MCIERR_BASE + 92;

// Sends a command to a device (MCI_OPEN: to none; the new id comes back in the block). 0 on
// success, else an MCIERR_* code in the low word. Every command and its result is logged.
MCIERROR mciSendCommand(MCIDEVICEID device, UINT message, DWORD flags, DWORD_PTR param);
// The id of the open device with this name (its alias, else its element, else its type name;
// case-insensitive), or 0.
MCIDEVICEID mciGetDeviceID(LPCSTR name);
// Copies the text of an error code (0 included) into buffer, cut to length - 1 characters.
// FALSE, with an empty buffer, for a code this MCI does not know.
BOOL mciGetErrorString(DWORD error, LPSTR buffer, UINT length);
