// viewer_fixture.h: a machine with a viewer on it, for the viewer's tests. A test title from
// tests/data/titles/ is copied onto drive C: (C:\TITLE), and the small library "VWRTEST" is in
// the program's table of built-in extensions: it counts its start-up and exit calls, records
// every DLL message, refuses a second instance the way KORIVAN does (WM_QUIT to the current task),
// records what its routines were called with, and hands macros back to the viewer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/kernel_tasks.h"
#include "platform/api/user_messages.h"
#include "platform/api/user_windows.h"
#include "platform/api/viewer_api.h"
#include "platform/core/system.h"
#include "platform/kernel/module_image.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_folder.h"
#include "viewer/host/builtin_extensions.h"
#include "viewer/host/viewer_host.h"

namespace testsupport {

// What the test library saw.
struct LibraryRecord {
    struct Message {
        UINT message;
        LONG lParam1;
        HWND mainWindow;        // HWNDFROMVWR of the instance when the message came (DW_INIT)
        BOOL mainWindowExists;  // whether the main window of the instance's DW_INIT still exists
        HTASK task;             // the current task when the message came
    };
    int startups = 0;
    HINSTANCE startupInstance = 0;
    int exits = 0;
    std::vector<Message> messages;
    HINSTANCE attached = 0;  // the one instance the library serves

    int allKindsCalls = 0;
    DWORD window = 0;
    INT shortValue = 0;
    WORD word = 0;
    LONG longValue = 0;
    std::string farText, nearText, path;
    int counts = 0;
};

inline LibraryRecord g_library;

namespace vwrtest {

inline HWND MainWindowOf(HINSTANCE instance) { return HWNDFROMVWR(VWRFROMHINST(instance)); }

inline WORD Startup(HINSTANCE instance, WORD, WORD, LPCSTR) {
    ++g_library.startups;
    g_library.startupInstance = instance;
    return 1;
}

inline INT Wep(INT) {
    ++g_library.exits;
    return 1;
}

inline LONG Handler(UINT message, LONG lParam1, LONG) {
    HINSTANCE instance = LOWORD(static_cast<DWORD>(lParam1));
    LibraryRecord::Message seen{message, lParam1, 0, FALSE, GetCurrentTask()};
    switch (message) {
        case DW_WHATMSG: g_library.messages.push_back(seen); return DC_INITTERM;
        case DW_INIT:
            seen.mainWindow = MainWindowOf(instance);
            seen.mainWindowExists = IsWindow(seen.mainWindow);
            g_library.messages.push_back(seen);
            if (g_library.attached != 0 && g_library.attached != instance) {
                PostAppMessage(GetCurrentTask(), WM_QUIT, 0, 0);
                return 0;
            }
            g_library.attached = instance;
            return 1;
        case DW_TERM: {
            for (const LibraryRecord::Message& m : g_library.messages) {
                if (m.message == DW_INIT && m.lParam1 == lParam1) seen.mainWindowExists = IsWindow(m.mainWindow);
            }
            g_library.messages.push_back(seen);
            if (g_library.attached == instance) g_library.attached = 0;
            return 1;
        }
        default: return 0;
    }
}

inline WORD AllKinds(DWORD window, INT s, WORD w, LONG l, const char* farText, const char* nearText,
                     const char* path) {
    ++g_library.allKindsCalls;
    g_library.window = window;
    g_library.shortValue = s;
    g_library.word = w;
    g_library.longValue = l;
    g_library.farText = farText;
    g_library.nearText = nearText;
    g_library.path = path;
    return 0xFFFE;
}

// Hands a macro to the viewer of the window, as the library's operations do.
inline LONG Hand(DWORD window, const char* macro) {
    VWR viewer = VWRFROMHINST(GetWindowWord(LOWORD(window), GWW_HINSTANCE));
    return VWRCOMMAND(viewer, nullptr, macro, 0);
}

inline INT Count() { return static_cast<INT>(++g_library.counts); }

inline const platform::kernel::ExportEntry EXPORTS[] = {
    {"LDLLHANDLER", platform::kernel::AsFarProc(&Handler)},
    {"WEP", platform::kernel::AsFarProc(&Wep)},
    {"AllKinds", platform::kernel::AsFarProc(&AllKinds)},
    {"Hand", platform::kernel::AsFarProc(&Hand)},
    {"Count", platform::kernel::AsFarProc(&Count)},
};

}  // namespace vwrtest

inline void RegisterTestLibrary() {
    viewer::RegisterBuiltinExtension(viewer::BuiltinExtension{
        {"VWRTEST", vwrtest::EXPORTS, std::size(vwrtest::EXPORTS), nullptr, 0}, &vwrtest::Startup});
}

class ViewerMachine : public ::testing::Test {
protected:
    static constexpr const char* TITLE_FOLDER = "C:\\TITLE";

    // Boots a machine with a real sound card and the title `titleName` of tests/data/titles/.
    void Boot(const std::string& titleName) {
        g_library = LibraryRecord{};
        RegisterTestLibrary();
        tree.MakeFolder("c/windows");
        std::filesystem::copy(std::filesystem::path(KORIVAN_TEST_DATA) / "titles" / titleName, tree / "c/TITLE",
                              std::filesystem::copy_options::recursive);
        platform::MachineConfig config;
        config.drives = {{'C', tree / "c"}};
        config.waveDevices = {"Sound Blaster Pro Wave"};
        machine = std::make_unique<platform::Machine>(config);
        host = std::make_unique<viewer::ViewerHost>();
    }

    viewer::ViewerInstance* StartTitle() {
        std::string error;
        viewer::ViewerInstance* instance = host->Start(TITLE_FOLDER, error);
        EXPECT_NE(instance, nullptr) << error;
        return instance;
    }

    void TearDown() override {
        host.reset();
        machine.reset();
    }

    // Writes a file into the copied title folder ("BAGGAGE/CHIME.WAV").
    void WriteTitleFile(const std::string& relative, const std::string& bytes) const {
        tree.Write("c/TITLE/" + relative, bytes);
    }

    // The log lines of one kind of event ("macro", "error", "mci").
    std::vector<std::string> Events(const std::string& ev) const { return EventLinesSince(0, ev); }
    std::string LastEvent(const std::string& ev) const { return LastEventLine(ev); }
    std::size_t LogSize() const { return platform::Sys().Log().Lines().size(); }
    // The lines of one kind written after the first `from` lines of the log.
    std::vector<std::string> EventsSince(std::size_t from, const std::string& ev) const {
        return EventLinesSince(from, ev);
    }

    std::vector<UINT> MessagesSeen() const {
        std::vector<UINT> seen;
        for (const auto& m : g_library.messages) seen.push_back(m.message);
        return seen;
    }

    TempFolder tree;
    std::unique_ptr<platform::Machine> machine;
    std::unique_ptr<viewer::ViewerHost> host;
};

}  // namespace testsupport
