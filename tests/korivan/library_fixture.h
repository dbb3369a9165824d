// library_fixture.h: a booted machine with the viewer running the test title C:\STARVALE, whose
// configuration registers every routine of the library from its export table, so that loading
// the title loads the library exactly as Viewer does (start-up, DW_WHATMSG, DW_INIT). Tests act
// as the title (macros in the main or a secondary window) and as the user (input, answers to
// boxes), and look at what a user sees: windows, pixels, the event log, the library's records.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "korivan/host/exports.h"
#include "korivan/host/library_start.h"
#include "korivan/host/library_state.h"
#include "korivan/panels/panel_record.h"
#include "korivan/panels/panel_table.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/kernel_resources.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/user/message_box.h"
#include "platform/user/user_state.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_folder.h"
#include "viewer/host/builtin_extensions.h"
#include "viewer/host/viewer_host.h"

namespace korivantest {

struct MachineSettings {
    platform::DisplayMode display = platform::DisplayMode::Palette256;
    platform::FontSetting fonts = platform::FontSetting::Standard;
    std::vector<std::string> waveDevices = {"Sound Blaster Wave"};
    bool mpegVideo = true;  // whether the "MCIMPEG" device type opens
    std::string extraTitle;  // more sections of the title file ([window NAME] ...)
    // Resources the library's module carries before its own (found first), as a title's own
    // build of the library could: pictures the library lacks, another template.
    std::vector<platform::kernel::ResourceEntry> extraResources;
};

// The colour of pixel (x, y) (from the top) of a "DATA" picture of 4 or 8 bits a pixel.
inline COLORREF PicturePixel(WORD id, int x, int y) {
    HMODULE module = GetModuleHandle("KORIVAN");
    HGLOBAL loaded = LoadResource(module, FindResource(module, MAKEINTRESOURCE(id), "DATA"));
    const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
    if (bytes == nullptr) return CLR_INVALID;
    DWORD bitsOffset = bytes[10] | bytes[11] << 8 | bytes[12] << 16 | static_cast<DWORD>(bytes[13]) << 24;
    // The header lies at byte 14 of the file: copied out, not read in place.
    BITMAPINFOHEADER header{};
    std::memcpy(&header, bytes + 14, sizeof header);
    int width = header.biWidth;
    int height = header.biHeight;
    int depth = header.biBitCount;
    int stride = ((width * depth + 31) / 32) * 4;
    const BYTE* row = bytes + bitsOffset + (height - 1 - y) * stride;
    int index = depth == 8 ? row[x] : (x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
    RGBQUAD colour{};
    std::memcpy(&colour, bytes + 14 + sizeof header + index * sizeof colour, sizeof colour);
    COLORREF answer = RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue);
    UnlockResource(loaded);
    FreeResource(loaded);
    return answer;
}

// EXPECT_TRUE(SameRect(a, b)) says both rectangles when they differ.
inline ::testing::AssertionResult SameRect(const RECT& a, const RECT& b) {
    if (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
        return ::testing::AssertionSuccess();
    auto text = [](const RECT& r) {
        return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
               std::to_string(r.bottom) + ")";
    };
    return ::testing::AssertionFailure() << text(a) << " is not " << text(b);
}

class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override { Boot(MachineSettings{}); }
    void TearDown() override {
        m_host.reset();
        m_machine.reset();
    }

    void Boot(const MachineSettings& settings) {
        platform::MachineConfig config;
        config.display = settings.display;
        config.fonts = settings.fonts;
        config.waveDevices = settings.waveDevices;
        config.mpegVideo = settings.mpegVideo;
        config.drives['C'] = m_folder.Path();
        m_folder.Write("STARVALE/TITLE.KVT", TitleText(settings.extraTitle));
        m_machine = std::make_unique<platform::Machine>(config);
        platform::kernel::ModuleImage image = korivan::LibraryModuleImage();
        if (!settings.extraResources.empty()) {
            m_resources = settings.extraResources;
            m_resources.insert(m_resources.end(), image.resources, image.resources + image.resourceCount);
            image.resources = m_resources.data();
            image.resourceCount = m_resources.size();
        }
        viewer::RegisterBuiltinExtension({image, &LibraryStart});
        m_host = std::make_unique<viewer::ViewerHost>();
        std::string error;
        m_viewer = m_host->Start("C:\\STARVALE", error);
        ASSERT_NE(m_viewer, nullptr) << error;
    }

    // A second viewer instance on the same title, as a person starting the title again.
    viewer::ViewerInstance* StartSecondInstance() {
        std::string error;
        return m_host->Start("C:\\STARVALE", error);
    }

    static std::string TitleText(const std::string& extra) {
        std::string text = "[title]\ncaption = StarVALE\n[config]\n";
        std::size_t count = 0;
        const korivan::LibraryRoutine* routines = korivan::LibraryRoutines(count);
        auto line = [](const char* name, const char* prototype) {
            return std::string("RegisterRoutine(\"KORIVAN\", \"") + name + "\", \"" + prototype + "\")\n";
        };
        for (std::size_t i = 0; i < count; ++i)
            text += line(routines[i].name, routines[i].prototype) + line(routines[i].alias, routines[i].AliasPrototype());
        return text + extra;
    }

    HWND Main() const { return m_viewer->MainWindow(); }
    HWND Topic() const { return m_viewer->TopicWindow(); }
    HINSTANCE ViewerInstanceHandle() const { return m_viewer->Instance(); }

    // Runs a macro in the main window (or the named secondary window) as the title would.
    LONG Macro(std::string_view text, const char* window = nullptr) {
        return m_viewer->RunMacro(text, window, viewer::MacroSource::Scenario);
    }
    void Wait(std::uint64_t ms) { m_host->RunFor(ms); }
    void AnswerNextBox(int answer) { platform::user::User().Answers().Queue(answer); }

    HWND Panel(INT number) const { return PanelWindow(ViewerInstanceHandle(), number); }
    RECT WindowRect(HWND window) const {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }
    // A copy of the panel's record, read as every user of it does (lock, read, unlock).
    PanelRecord Record(HWND panel) const {
        PanelRecord copy{};
        if (PanelRecord* record = LockPanelRecord(panel); record != nullptr) {
            copy = *record;
            UnlockPanelRecord(panel);
        }
        return copy;
    }

    // A wave-audio device opened on the file, as the library's shows open theirs; 0 when it fails.
    static MCIDEVICEID OpenWaveDevice(LPCSTR file) {
        MCI_OPEN_PARMS open{};
        open.lpstrDeviceType = "WAVEAUDIO";
        open.lpstrElementName = file;
        DWORD flags = MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT;
        return mciSendCommand(0, MCI_OPEN, flags, reinterpret_cast<DWORD_PTR>(&open)) == 0 ? open.wDeviceID : 0;
    }

    std::vector<std::string> LogLines(std::string_view containing) const {
        return testsupport::LogLinesSince(0, containing);
    }
    std::size_t LogSize() const { return platform::Sys().Log().Lines().size(); }
    std::vector<std::string> LogLinesSince(std::size_t from, std::string_view containing) const {
        return testsupport::LogLinesSince(from, containing);
    }

    testsupport::TempFolder m_folder;
    std::vector<platform::kernel::ResourceEntry> m_resources;  // the module's table while it is loaded
    std::unique_ptr<platform::Machine> m_machine;
    std::unique_ptr<viewer::ViewerHost> m_host;
    viewer::ViewerInstance* m_viewer = nullptr;
};

}  // namespace korivantest
