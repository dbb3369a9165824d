// fuzz_panel.h: what both fuzz targets share: one machine for the whole run, booted at the
// first input, with drive C: on a fresh folder, a 640 x 480 panel (with its record) of an
// attached instance on a palette display, and the file each input is written to. A drawing that leaves a global block
// behind, or a palette that is not the instance's, stops the run as a failure.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "korivan/host/library_state.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/kernel/global_memory.h"
#include "tests/korivan/pictures/panel_stand_in.h"

namespace fuzz {

constexpr HINSTANCE FUZZ_VIEWER_INSTANCE = 0x0F00;

class FuzzPanel {
public:
    FuzzPanel() : m_folder(MakeFolder()), m_machine(Config(m_folder)) {
        ClearLibraryState();
        Library().paletteInUse = 1;
        InstanceSlot().viewerInstance = FUZZ_VIEWER_INSTANCE;
        m_window = picture_panel::CreatePanelWindow("FuzzPanel");
        m_dc = GetDC(m_window);
        picture_panel::HangPanelRecord(m_window, FUZZ_VIEWER_INSTANCE);
    }
    ~FuzzPanel() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    HWND Window() const { return m_window; }
    HDC Dc() const { return m_dc; }

    // Writes the input where drive C: finds it as `name`.
    void Write(const char* name, const std::uint8_t* data, std::size_t size) const {
        std::ofstream(m_folder / name, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
    }
    // Every block a drawing allocated was released again.
    void CheckNothingLeft(std::size_t blocksBefore) const {
        if (platform::kernel::LiveGlobalBlocks() != blocksBefore) {
            std::fprintf(stderr, "a drawing left %zu global blocks behind\n",
                         platform::kernel::LiveGlobalBlocks() - blocksBefore);
            std::abort();
        }
    }

private:
    static std::filesystem::path MakeFolder() {
        std::filesystem::path folder = std::filesystem::temp_directory_path() / ("korivan-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }
    static platform::MachineConfig Config(const std::filesystem::path& folder) {
        platform::MachineConfig config;
        config.drives = {{'C', folder}};
        return config;
    }

    std::filesystem::path m_folder;
    platform::Machine m_machine;
    HWND m_window = 0;
    HDC m_dc = 0;
};

inline FuzzPanel& Panel() {
    static FuzzPanel panel;
    return panel;
}

}  // namespace fuzz
