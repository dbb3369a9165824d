// title_session.cpp: booting, and starting instances.
#include "player/run/title_session.h"

#include "platform/api/user_messages.h"
#include "platform/core/held_resources.h"
#include "player/run/library_module.h"

namespace player {

// Ties a machine to the viewer host that runs on it. Boot creates the machine and attaches the log
// file and observer before this constructor registers the library and makes the host, so events
// from those steps can reach both.
TitleSession::TitleSession(std::unique_ptr<platform::Machine> machine, std::string titleFolder)
    : m_machine(std::move(machine)), m_titleFolder(std::move(titleFolder)) {
    RegisterLibrary();
    m_host = std::make_unique<viewer::ViewerHost>();
}

// Once the title has ended, what it took and did not give back is counted, for the log's last line.
TitleSession::~TitleSession() {
    // Reset by hand because members are destroyed only after this body, too late for the count
    // below.
    m_host.reset();
    m_machine->Get().Log().Write(platform::HeldEvent(platform::HeldByPrograms()));
}

std::unique_ptr<TitleSession> TitleSession::Boot(const MachineSetup& setup, platform::ClockKind clock,
                                                 std::FILE* eventLog, platform::EventObserver* observer,
                                                 std::string& error) {
    (void)error;
    auto machine = std::make_unique<platform::Machine>(setup.config, clock);
    if (eventLog != nullptr) machine->Get().Log().WriteTo(eventLog);
    machine->Get().Log().Observe(observer);
    return std::unique_ptr<TitleSession>(new TitleSession(std::move(machine), setup.titleFolder));
}

bool TitleSession::StartInstance(std::string& error) { return m_host->Start(m_titleFolder, error) != nullptr; }

void TitleSession::AskToClose() {
    // Posted, not sent: the close is handled when the machine's loop next runs. With no instance
    // running, nothing happens.
    if (viewer::ViewerInstance* main = Main()) PostMessage(main->MainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace player
