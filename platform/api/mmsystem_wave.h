// mmsystem_wave.h: MMSYSTEM's wave-output calls: the device count, each device's capabilities
// (WAVEOUTCAPS with its product name) and sndPlaySound, with the documented values.
// The devices are the machine's setting (none, the PC-speaker driver, a real card, both); sound
// reaches the platform's audio output, and a synchronous sound lets the platform clock run on.
// Elsewhere: MCI (mmsystem_mci.h), the mmio file calls (mmsystem_mmio.h).
#pragma once

#include "platform/api/win_types.h"

using MMRESULT = UINT;
using VERSION = UINT;  // major version in the high byte, minor in the low byte

constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_NOTENABLED = 3;
constexpr MMRESULT MMSYSERR_ALLOCATED = 4;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;
constexpr MMRESULT MMSYSERR_NOMEM = 7;
constexpr MMRESULT MMSYSERR_NOTSUPPORTED = 8;
constexpr MMRESULT MMSYSERR_BADERRNUM = 9;
constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;

// The wave mapper's device id. This machine has no mapper: the id is out of range like any other.
constexpr UINT WAVE_MAPPER = 0xFFFF;

constexpr int MAXPNAMELEN = 32;

// Standard formats a device plays (WAVEOUTCAPS::dwFormats): rate 1/2/4 = 11.025/22.05/44.1 kHz,
// M/S mono or stereo, 08/16 bits per sample.
constexpr DWORD WAVE_FORMAT_1M08 = 0x00000001;
constexpr DWORD WAVE_FORMAT_1S08 = 0x00000002;
constexpr DWORD WAVE_FORMAT_1M16 = 0x00000004;
constexpr DWORD WAVE_FORMAT_1S16 = 0x00000008;
constexpr DWORD WAVE_FORMAT_2M08 = 0x00000010;
constexpr DWORD WAVE_FORMAT_2S08 = 0x00000020;
constexpr DWORD WAVE_FORMAT_2M16 = 0x00000040;
constexpr DWORD WAVE_FORMAT_2S16 = 0x00000080;
constexpr DWORD WAVE_FORMAT_4M08 = 0x00000100;
constexpr DWORD WAVE_FORMAT_4S08 = 0x00000200;
constexpr DWORD WAVE_FORMAT_4M16 = 0x00000400;
constexpr DWORD WAVE_FORMAT_4S16 = 0x00000800;

// Optional features (WAVEOUTCAPS::dwSupport).
constexpr DWORD WAVECAPS_PITCH = 0x0001;
constexpr DWORD WAVECAPS_PLAYBACKRATE = 0x0002;
constexpr DWORD WAVECAPS_VOLUME = 0x0004;
constexpr DWORD WAVECAPS_LRVOLUME = 0x0008;
constexpr DWORD WAVECAPS_SYNC = 0x0010;

// The format tag of uncompressed PCM samples in a WAVE file's format chunk.
constexpr WORD WAVE_FORMAT_PCM = 1;

struct WAVEOUTCAPS {
    WORD wMid;                  // manufacturer id; 0 here (unknown)
    WORD wPid;                  // product id; 0 here
    VERSION vDriverVersion;     // 0x0100 for every device of this machine
    char szPname[MAXPNAMELEN];  // the product name, zero-terminated
    DWORD dwFormats;            // WAVE_FORMAT_* bits
    WORD wChannels;             // 1 mono, 2 stereo
    DWORD dwSupport;            // WAVECAPS_* bits
};

// How many wave-output devices the machine has.
UINT waveOutGetNumDevs();
// Copies at most `size` bytes of the device's capabilities into *caps (size 0 copies nothing and
// succeeds). MMSYSERR_BADDEVICEID for an id out of range, MMSYSERR_INVALPARAM for a null caps.
MMRESULT waveOutGetDevCaps(UINT deviceId, WAVEOUTCAPS* caps, UINT size);

// sndPlaySound flags.
constexpr UINT SND_SYNC = 0x0000;       // return when the sound has played
constexpr UINT SND_ASYNC = 0x0001;      // return once it has started
constexpr UINT SND_NODEFAULT = 0x0002;  // a sound that cannot be played is not replaced by the default
constexpr UINT SND_MEMORY = 0x0004;     // the name points at a WAVE image in memory (refused here)
constexpr UINT SND_LOOP = 0x0008;       // with SND_ASYNC: play again and again until stopped
constexpr UINT SND_NOSTOP = 0x0010;     // fail instead of stopping a sound that is playing

// Plays a WAVE file found by OpenFile's search rules (or a "title+element" name, as mmioOpen
// resolves it), replacing the sound that plays; a null name stops it. SND_NOSTOP refuses while a
// sound plays. A sound that is missing or damaged is replaced by the default sound, DING.WAV in
// the Windows folder (WIN.INI's SystemDefault on a fresh Windows 3.1), unless SND_NODEFAULT is
// given or that file cannot be played either. SND_MEMORY is refused: the image's length is
// unknown, so reading it could run past its end. SND_LOOP without SND_ASYNC plays once (a
// synchronous loop would never return). Without SND_ASYNC the call returns when the sound has
// played, the platform clock having run on by its length. TRUE when a sound played (the default
// sound counts) or was stopped, FALSE otherwise; always FALSE on a machine without wave devices.
BOOL sndPlaySound(LPCSTR name, UINT flags);
