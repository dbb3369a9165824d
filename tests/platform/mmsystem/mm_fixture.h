// mm_fixture.h: a machine for MMSYSTEM tests: drive C: on a fresh folder (the current folder),
// the wave devices a test asks for, and readers of the event log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/system.h"
#include "platform/mmsystem/headless_audio.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "tests/support/temp_folder.h"

namespace testsupport {

inline const std::vector<std::string> REAL_CARD{"Sound Blaster Pro Wave"};

class MmMachine {
public:
    explicit MmMachine(std::vector<std::string> waveDevices = REAL_CARD, bool mpeg = false) {
        tree.MakeFolder("c/windows");
        platform::MachineConfig config;
        config.drives = {{'C', tree / "c"}};
        config.currentDir = "C:\\";
        config.windowsDir = "C:\\WINDOWS";
        config.waveDevices = std::move(waveDevices);
        config.mpegVideo = mpeg;
        machine = std::make_unique<platform::Machine>(config);
    }
    ~MmMachine() {
        platform::mmsystem::Mm().CheckInvariants();
        machine.reset();
    }

    // Writes a file on drive C: ("SND\\A.WAV" is written as c/SND/A.WAV).
    void Write(std::string dosName, const std::string& bytes) const {
        for (char& ch : dosName) {
            if (ch == '\\') ch = '/';
        }
        tree.Write("c/" + dosName, bytes);
    }

    std::uint64_t Now() const { return platform::Sys().GetClock().NowMs(); }
    platform::mmsystem::HeadlessAudioSink& Sink() const { return *platform::mmsystem::HeadlessSink(); }

    // The log lines of one kind of event ("sound", "mci", "error").
    std::vector<std::string> Events(const std::string& ev) const {
        std::vector<std::string> lines;
        for (const std::string& line : platform::Sys().Log().Lines()) {
            if (line.find("\"ev\":\"" + ev + "\"") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }
    std::string LastEvent(const std::string& ev) const {
        std::vector<std::string> lines = Events(ev);
        return lines.empty() ? std::string() : lines.back();
    }

    TempFolder tree;
    std::unique_ptr<platform::Machine> machine;
};

}  // namespace testsupport
