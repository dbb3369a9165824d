// fuzz_machine.h: the machine the fuzz targets share: booted once for the whole run, at the
// first input, with drive C: on a fresh folder and one wave device, keeping no history (no event
// log lines, no records of finished sounds): a run of millions of inputs, most of them refused
// with an error line, would otherwise grow without end.
// Each input is written to one file there, which stays open from input to input: rewriting it
// is a write and a truncation, not a path built, a stream opened, written and closed. A target
// that leaves a global block behind stops the run as a failure.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/system.h"
#include "platform/kernel/global_memory.h"

namespace fuzz {

class FuzzMachine {
public:
    FuzzMachine() : m_folder(MakeFolder()), m_machine(Config(m_folder)) {}
    ~FuzzMachine() {
        if (m_input >= 0) ::close(m_input);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    FuzzMachine(const FuzzMachine&) = delete;
    FuzzMachine& operator=(const FuzzMachine&) = delete;

    // Writes the input where drive C: finds it as `name` (a target always uses the same name).
    void Write(const char* name, const std::uint8_t* data, std::size_t size) {
        if (m_input < 0) Open(name);
        const auto length = static_cast<ssize_t>(size);
        if (::pwrite(m_input, data, size, 0) != length || ::ftruncate(m_input, length) != 0) {
            std::perror("fuzz: cannot write the input");
            std::abort();
        }
    }

private:
    void Open(const char* name) {
        m_input = ::open((m_folder / name).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (m_input < 0) {
            std::perror("fuzz: cannot create the input file");
            std::abort();
        }
    }
    static std::filesystem::path MakeFolder() {
        std::filesystem::path folder = std::filesystem::temp_directory_path() / ("korivan-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }
    static platform::MachineConfig Config(const std::filesystem::path& folder) {
        platform::MachineConfig config;
        config.drives = {{'C', folder}};
        config.waveDevices = {"Fuzz Wave Output"};
        config.keepHistory = false;
        return config;
    }

    std::filesystem::path m_folder;
    platform::Machine m_machine;
    int m_input = -1;
};

inline FuzzMachine& Machine() {
    static FuzzMachine machine;
    return machine;
}

// Every block the target allocated was released again.
inline void CheckNothingLeft(std::size_t blocksBefore) {
    if (platform::kernel::LiveGlobalBlocks() != blocksBefore) {
        std::fprintf(stderr, "the input left %zu global blocks behind\n",
                     platform::kernel::LiveGlobalBlocks() - blocksBefore);
        std::abort();
    }
}

}  // namespace fuzz
