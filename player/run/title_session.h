// title_session.h: one run's machine with its viewer on a title: the machine booted with the
// run's settings and clock, the event log written to a file as it grows, the library registered
// as the extension the viewer loads, and the viewer's instances.
// Invariants: the viewer goes before the machine it runs on; at most one session lives at a time
// (the machine is the current one while it lives).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/system.h"
#include "player/run/machine_setup.h"
#include "viewer/host/viewer_host.h"

namespace player {

class TitleSession {
public:
    // Boots; the event log also goes to `eventLog` (the session's machine closes it), or stays in
    // memory only when it is nullptr, and `observer` (when not nullptr) is told of every event;
    // it must outlive the session. Nullptr with a message when the machine cannot be had.
    static std::unique_ptr<TitleSession> Boot(const MachineSetup& setup, platform::ClockKind clock,
                                              std::FILE* eventLog, platform::EventObserver* observer,
                                              std::string& error);
    ~TitleSession();
    TitleSession(const TitleSession&) = delete;
    TitleSession& operator=(const TitleSession&) = delete;

    // Starts a viewer instance on the title (the first, or another one beside it). False with a
    // message when the viewer could not; a second instance that the library turned away has
    // ended by the time this returns, and that is no failure.
    bool StartInstance(std::string& error);
    // The first instance still running, or nullptr.
    viewer::ViewerInstance* Main() const { return m_host->Main(); }
    bool Running() const { return Main() != nullptr; }
    // The person closes the player's window: its close box asks the viewer's main window
    // (SC_CLOSE), and the title may ask back before it lets go.
    void AskToClose();
    viewer::ViewerHost& Host() { return *m_host; }

    platform::System& Machine() { return m_machine->Get(); }

private:
    TitleSession(std::unique_ptr<platform::Machine> machine, std::string titleFolder);

    std::unique_ptr<platform::Machine> m_machine;
    std::unique_ptr<viewer::ViewerHost> m_host;
    std::string m_titleFolder;
};

}  // namespace player
