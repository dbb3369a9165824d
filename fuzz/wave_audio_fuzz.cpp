// wave_audio_fuzz.cpp: any bytes as a WAVE file, C:\IN.WAV: parsed by ParseWave, opened by MCI's
// WAVEAUDIO driver, played to its end (on the virtual clock) and closed, then played by
// sndPlaySound to its end: no fault, no sanitizer report, no block left behind, nothing left
// open or playing; a sound taken has 1 or 2 channels of 8 or 16 bits at MIN..MAX_WAVE_RATE and
// whole frames inside the file; MCI, sndPlaySound and ParseWave agree on whether it is taken.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_machine.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/api/mmsystem_wave.h"
#include "platform/mmsystem/headless_audio.h"
#include "platform/mmsystem/mci_device_table.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "platform/mmsystem/sound_player.h"
#include "platform/mmsystem/wave_file.h"

namespace {

using namespace platform::mmsystem;

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool ParsesAsSound(const std::uint8_t* data, std::size_t size) {
    WaveParse parse = ParseWave(data, size);
    if (parse.error != WaveError::None) return false;
    const PcmFormat& f = parse.format;
    bool channels = f.channels == 1 || f.channels == 2;
    bool bits = f.bitsPerSample == 8 || f.bitsPerSample == 16;
    bool rate = f.samplesPerSec >= MIN_WAVE_RATE && f.samplesPerSec <= MAX_WAVE_RATE;
    bool frames = f.blockAlign == f.channels * f.bitsPerSample / 8 && parse.dataLength % f.blockAlign == 0 &&
                  parse.dataOffset <= size && parse.dataLength <= size - parse.dataOffset;
    if (!channels || !bits || !rate || !frames) Fail("a sound was taken that breaks the WAVE reader's promises");
    return true;
}

DWORD_PTR Block(void* parms) { return reinterpret_cast<DWORD_PTR>(parms); }

// Opens the file with the WAVEAUDIO driver, plays it whole and closes it; whether it opened.
bool PlayThroughMci() {
    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = "WAVEAUDIO";
    open.lpstrElementName = "C:\\IN.WAV";
    if (mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, Block(&open)) != 0) return false;
    MCI_PLAY_PARMS play{};
    mciSendCommand(open.wDeviceID, MCI_PLAY, MCI_WAIT, Block(&play));
    MCI_GENERIC_PARMS close{};
    mciSendCommand(open.wDeviceID, MCI_CLOSE, MCI_WAIT, Block(&close));
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Machine().Write("IN.WAV", data, size);
    std::size_t blocks = platform::kernel::LiveGlobalBlocks();
    bool parsed = ParsesAsSound(data, size);
    if (PlayThroughMci() != parsed) Fail("MCI and ParseWave disagree");
    if (Mm().Mci().OpenCount() != 0) Fail("a device was left open");
    if ((sndPlaySound("C:\\IN.WAV", SND_SYNC | SND_NODEFAULT) != FALSE) != parsed) Fail("sndPlaySound and ParseWave disagree");
    if (Mm().Sound().IsPlaying() || HeadlessSink()->PlayingCount() != 0) Fail("a sound still plays");
    fuzz::CheckNothingLeft(blocks);
    return 0;
}
