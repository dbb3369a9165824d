// video_fixture.h: the library booted with the build's test videos on drive C: (C:\VID\...): every
// one draws a background colour that changes every third of a second (COLOURS) and a white square
// that moves 4 pixels every 1/15 s (from x = 8, y = 52). Frame pixels are read off the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "korivan/host/library_state.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/gdi/screen_access.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {

inline const COLORREF VIDEO_COLOURS[] = {RGB(200, 40, 40),  RGB(40, 160, 60),  RGB(40, 60, 200),
                                         RGB(220, 200, 40), RGB(160, 40, 180), RGB(40, 180, 190)};
constexpr COLORREF VIDEO_SQUARE = RGB(250, 250, 250);

// A pixel of a frame as a lossy codec (Cinepak) gives it back: each channel within a few steps.
inline ::testing::AssertionResult NearColour(COLORREF shown, COLORREF expected) {
    auto close = [](int a, int b) { return a - b <= 8 && b - a <= 8; };
    if (close(GetRValue(shown), GetRValue(expected)) && close(GetGValue(shown), GetGValue(expected)) &&
        close(GetBValue(shown), GetBValue(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "RGB(" << int{GetRValue(shown)} << ", " << int{GetGValue(shown)} << ", "
                                         << int{GetBValue(shown)} << ") is not near RGB(" << int{GetRValue(expected)}
                                         << ", " << int{GetGValue(expected)} << ", " << int{GetBValue(expected)} << ")";
}

class VideoFixture : public LibraryFixture {
protected:
    void SetUp() override { BootWith(MachineSettings{}); }

    void BootWith(MachineSettings settings) {
        m_host.reset();
        m_machine.reset();
        for (const char* name : {"raw8.avi", "cinepak.avi", "rgb24.avi"}) {
            std::ifstream in(std::filesystem::path(KORIVAN_TEST_VIDEO_DIR) / name, std::ios::binary);
            m_folder.Write(std::string("VID/") + name,
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        Boot(settings);
    }
    // The screen pixel at a point of the window's client area.
    static COLORREF ClientPixel(HWND window, int x, int y) {
        POINT at{static_cast<INT>(x), static_cast<INT>(y)};
        ClientToScreen(window, &at);
        return platform::gdi::ScreenPixelRgb(at.x, at.y);
    }
    WORD Device() const { return InstanceSlot().mciDeviceId; }
    WORD Config() const { return InstanceSlot().mciConfigFlags; }
    DWORD Mode() const {
        MCI_STATUS_PARMS status{};
        status.dwItem = MCI_STATUS_MODE;
        mciSendCommand(Device(), MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&status));
        return status.dwReturn;
    }
};

}  // namespace korivantest
