// fuzz_panel.h: what the fuzz targets share: one machine for the whole run, booted at the first
// input, with drive C: on a fresh folder, a visible 640 x 480 pop-up to draw into, and the file
// each input is written to. A drawing that leaves a global block behind stops the run as a
// failure. The panel is the platform's alone: the readers' fuzzers link no other part of the
// library (their picture palette goes to fuzz/picture_host_stand_in.cpp).
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/kernel/global_memory.h"

namespace fuzz {

class FuzzPanel {
public:
    FuzzPanel() : m_folder(MakeFolder()), m_machine(Config(m_folder)) {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "FuzzPanel";
        RegisterClass(&wc);
        m_window = CreateWindow("FuzzPanel", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 0, nullptr);
        m_dc = GetDC(m_window);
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
