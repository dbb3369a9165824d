// sound_playback.h: sounds the title asks for, played through the title's MCICommand macro when a
// real sound device exists, else with the system's simple sound call; and the MCI play and stop
// of a named sound file used by slide sequences and by panels that go away.
// Every exported operation takes the context window as a 32-bit value whose low word is a window
// of the Viewer instance and does nothing (answers 0) for an instance the library does not serve.
// Names too long for a 128-byte macro once their backslashes are doubled are refused: nothing is
// sent, played or remembered (mci_macros.h).
// Elsewhere: the device probes (wave_devices.h), the show pause (show_pause.h).
#pragma once

#include "platform/api/win_types.h"

// With a real device: "MCICommand( hwndContext, qchPath,`media',`command')" handed to Viewer,
// answering its result. Otherwise sndPlaySound(waveFile, waveFlags), tried even without any wave
// device, answering its result. The second and third arguments are accepted and ignored.
WORD KRVPLAYSOUND(DWORD window, DWORD, DWORD, LPCSTR media, LPCSTR command, LPCSTR waveFile, WORD waveFlags);
WORD PS(DWORD window, DWORD unused1, DWORD unused2, LPCSTR media, LPCSTR command, LPCSTR waveFile, WORD waveFlags);
// With a real device: stops the sound the previous call started (the first call stops an empty
// media), then plays this one, answering the play macro's result. With only the PC-speaker
// driver: plays it synchronously without the default sound, then drops the clicks made
// meanwhile, answering the flush's last attempt. Without any wave device: 0.
WORD KRVKILLANDPLAYMCISOUND(DWORD window, LPCSTR sound);
WORD KP(DWORD window, LPCSTR sound);

// 1 when the play macro for the file was handed to the instance's Viewer. 0 without a real
// device, or, when `check` is set, when the file cannot be found.
WORD PlayMciSoundFile(HINSTANCE viewerInstance, LPCSTR file, WORD check);
// Hands the stop macro for the file to the instance's Viewer and answers its result; 0 when
// nothing was sent (no real device, or the file cannot be found).
WORD StopMciSoundFile(HINSTANCE viewerInstance, LPCSTR file);

