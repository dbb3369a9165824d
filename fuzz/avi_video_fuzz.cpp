// avi_video_fuzz.cpp: any bytes as an AVI file opened by the AVI driver in a child window of a
// panel, its first frames played (with a wait, on the virtual clock) and the device closed: no
// fault, no sanitizer report, and nothing left open. A refused file says why.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_panel.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/mmsystem/mci_device_table.h"
#include "platform/mmsystem/mmsystem_state.h"

namespace {

// Enough frames to go through the decoder's start, its delta frames and a palette change.
constexpr DWORD FRAMES_PLAYED = 20;

DWORD_PTR Block(void* parms) { return reinterpret_cast<DWORD_PTR>(parms); }

void PlayAndClose(MCIDEVICEID device) {
    MCI_STATUS_PARMS length{};
    length.dwItem = MCI_STATUS_LENGTH;
    mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, Block(&length));
    MCI_PLAY_PARMS play{};
    play.dwFrom = 0;
    play.dwTo = std::min(length.dwReturn, FRAMES_PLAYED);
    mciSendCommand(device, MCI_PLAY, MCI_FROM | MCI_TO | MCI_WAIT | MCI_MCIAVI_PLAY_WINDOW, Block(&play));
    MCI_GENERIC_PARMS close{};
    mciSendCommand(device, MCI_CLOSE, MCI_WAIT, Block(&close));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzPanel& panel = fuzz::Panel();
    fuzz::Machine().Write("IN.AVI", data, size);
    std::size_t blocks = platform::kernel::LiveGlobalBlocks();
    MCI_ANIM_OPEN_PARMS open{};
    open.lpstrDeviceType = "AVIVIDEO";
    open.lpstrElementName = "C:\\IN.AVI";
    open.dwStyle = WS_CHILD;
    open.hWndParent = panel.Window();
    DWORD flags = MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_ANIM_OPEN_WS | MCI_ANIM_OPEN_PARENT;
    if (mciSendCommand(0, MCI_OPEN, flags, Block(&open)) == 0) PlayAndClose(open.wDeviceID);
    if (platform::mmsystem::Mm().Mci().OpenCount() != 0) {
        std::fprintf(stderr, "a device was left open\n");
        std::abort();
    }
    fuzz::CheckNothingLeft(blocks);
    return 0;
}
