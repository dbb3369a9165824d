// title_session.cpp: booting, and starting instances.
#include "player/run/title_session.h"

#include <system_error>

#include "player/run/library_module.h"

namespace player {

TitleSession::TitleSession(std::unique_ptr<platform::Machine> machine, std::string titleFolder)
    : m_machine(std::move(machine)), m_titleFolder(std::move(titleFolder)) {
    RegisterLibrary();
    m_host = std::make_unique<viewer::ViewerHost>();
}

TitleSession::~TitleSession() { m_host.reset(); }

std::unique_ptr<TitleSession> TitleSession::Boot(const MachineSetup& setup, platform::ClockKind clock,
                                                 const std::filesystem::path& eventLog, std::string& error) {
    auto machine = std::make_unique<platform::Machine>(setup.config, clock);
    if (eventLog.empty()) return std::unique_ptr<TitleSession>(new TitleSession(std::move(machine), setup.titleFolder));
    std::error_code ec;
    std::filesystem::remove(eventLog, ec);  // each run writes its log anew
    if (!machine->Get().Log().MirrorToFile(eventLog.string())) {
        error = "cannot write the event log " + eventLog.string();
        return nullptr;
    }
    return std::unique_ptr<TitleSession>(new TitleSession(std::move(machine), setup.titleFolder));
}

bool TitleSession::StartInstance(std::string& error) { return m_host->Start(m_titleFolder, error) != nullptr; }

}  // namespace player
