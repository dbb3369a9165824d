// picture_fixture.h: what the picture tests share: a machine with a given display whose drive C:
// is a folder of the test's choice, a 640 x 480 panel-like pop-up window with its DC, and the
// library's records as an attached instance has them (paletteInUse on palette displays, the
// instance slot, and a panel record naming the instance under "DialogProp").
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "korivan/host/library_state.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/gdi/screen_access.h"
#include "platform/kernel/global_memory.h"
#include "tests/korivan/pictures/panel_stand_in.h"
#include "tests/support/corpus.h"

namespace picture_test {

constexpr HINSTANCE TEST_VIEWER_INSTANCE = 0x2F00;
using picture_panel::PANEL_HEIGHT;
using picture_panel::PANEL_WIDTH;

inline platform::MachineConfig MachineOn(platform::DisplayMode display, const std::filesystem::path& driveC) {
    platform::MachineConfig config;
    config.display = display;
    config.drives = {{'C', driveC}};
    config.currentDir = "C:\\";
    return config;
}

class PictureMachine {
public:
    PictureMachine(platform::DisplayMode display, const std::filesystem::path& driveC,
                   bool withInstance = true)
        : m_machine(MachineOn(display, driveC)) {
        ClearLibraryState();
        if (display == platform::DisplayMode::Palette256) {
            // What attach leaves on a palette display: a library palette, and paletteInUse.
            Library().libraryPalette = GreyPalette();
            Library().paletteInUse = 1;
        }
        if (withInstance) InstanceSlot().viewerInstance = TEST_VIEWER_INSTANCE;
        m_window = picture_panel::CreatePanelWindow("PictureTestPanel");
        m_dc = GetDC(m_window);
        if (withInstance) picture_panel::HangPanelRecord(m_window, TEST_VIEWER_INSTANCE);
        m_blocksAtStart = platform::kernel::LiveGlobalBlocks();
    }
    ~PictureMachine() {
        ReleaseDC(m_window, m_dc);
        picture_panel::FreePanelRecord(m_window);
        DestroyWindow(m_window);
        ClearLibraryState();
    }
    PictureMachine(const PictureMachine&) = delete;
    PictureMachine& operator=(const PictureMachine&) = delete;

    HWND Window() const { return m_window; }
    HDC Dc() const { return m_dc; }
    // Blocks the drawings left behind.
    long LeakedBlocks() const {
        return static_cast<long>(platform::kernel::LiveGlobalBlocks()) - static_cast<long>(m_blocksAtStart);
    }
    // Paints the whole panel one colour, to see what a drawing changed.
    void Fill(COLORREF colour) const {
        HBRUSH brush = CreateSolidBrush(colour);
        RECT all{0, 0, PANEL_WIDTH, PANEL_HEIGHT};
        FillRect(m_dc, &all, brush);
        DeleteObject(brush);
    }
    std::uint32_t Checksum() const { return platform::gdi::ScreenChecksum(RECT{0, 0, PANEL_WIDTH, PANEL_HEIGHT}); }

private:
    static HPALETTE GreyPalette() {
        struct {
            WORD version = 0x300;
            WORD count = 16;
            PALETTEENTRY entries[16];
        } grey;
        for (int i = 0; i < 16; ++i) {
            BYTE v = static_cast<BYTE>(i * 17);
            grey.entries[i] = PALETTEENTRY{v, v, v, 0};
        }
        return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&grey));
    }

    platform::Machine m_machine;
    HWND m_window = 0;
    HDC m_dc = 0;
    std::size_t m_blocksAtStart = 0;
};

inline std::filesystem::path Corpus() { return testsupport::CorpusFolder(); }

// The colour a palette holds at `index`, as a COLORREF; CLR_INVALID past its end.
inline COLORREF PaletteColour(HPALETTE palette, UINT index) {
    PALETTEENTRY entry{};
    if (GetPaletteEntries(palette, index, 1, &entry) != 1) return 0xFFFFFFFF;
    return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}

inline UINT PaletteSize(HPALETTE palette) {
    WORD count = 0;
    GetObject(palette, sizeof count, &count);
    return count;
}

}  // namespace picture_test
