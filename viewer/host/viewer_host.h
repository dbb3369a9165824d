// viewer_host.h: the viewer application on one booted machine, and the API the player drives:
// its running instances, the libraries loaded into its process, and what it installs into the
// platform while it lives: the three calls libraries make of it (VWRFROMHINST, HWNDFROMVWR,
// VWRCOMMAND), the resolver of compound file names "title+element" to the baggage files of its
// open titles, and the step of its message loop that turns a bound key into its macro.
// Driving it (what the player does):
//   RegisterBuiltinExtension(...)             before anything: the libraries linked in
//   ViewerHost host;                           after booting the machine
//   ViewerInstance* main = host.Start(folder, error);   start (the title's macros load the library)
//   host.Start(folder, error);                 a second instance, in a task of its own
//   main->OpenSecondary("NAME", &placement);   a secondary window
//   main->RunMacro(text, nullptr or "NAME", MacroSource::Scenario);  a macro, as the title would
//   host.RunFor(ms);                           the message loop, ending instances asked to quit
// Invariants: at most one host lives at a time (Current); instances are kept until the host goes,
// ended or not, so a handle of an ended instance stays known and is answered as ended; every
// instance's task is its own, the first one's the machine's boot task.
// Elsewhere: one instance (viewer_instance.h); the import table (platform/core/viewer_import.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/viewer_api.h"
#include "platform/api/win_types.h"
#include "platform/user/message_loop.h"
#include "viewer/host/extension_loader.h"
#include "viewer/host/viewer_instance.h"

namespace viewer {

class ViewerHost {
public:
    // Needs a booted machine, which must outlive the host.
    ViewerHost();
    ~ViewerHost();
    ViewerHost(const ViewerHost&) = delete;
    ViewerHost& operator=(const ViewerHost&) = delete;

    static ViewerHost* Current();

    // Starts an instance on the title in the DOS folder `titleFolder` ("C:\STARVALE"): nullptr,
    // with a message (also in the event log), when the title cannot be read or the instance
    // cannot be made. An instance whose task is asked to quit while it starts (as a library
    // refusing a second instance asks) has ended by the time this returns.
    ViewerInstance* Start(std::string_view titleFolder, std::string& error);

    ViewerInstance* Find(VWR handle) const;
    ViewerInstance* FindByInstance(HINSTANCE instance) const;
    // The first instance that still runs, or nullptr.
    ViewerInstance* Main() const;
    std::size_t RunningCount() const;

    // The machine's message loop for `ms` of its clock (or until nothing waits), then every
    // instance whose task was asked to quit meanwhile is closed. The loop's answer: Quit when the
    // boot task (the first instance's) was asked to quit.
    platform::user::LoopEnd RunFor(std::uint64_t ms);
    platform::user::LoopEnd RunUntilIdle();
    // Closes every running instance whose task has been asked to quit (WM_QUIT posted to it).
    void EndQuitInstances();

    ExtensionLibraries& Libraries() { return m_libraries; }

private:
    bool TranslateAccelerator(const MSG& msg);
    std::string ResolveCompoundName(std::string_view title, std::string_view element) const;

    ExtensionLibraries m_libraries;  // declared first, so that the libraries outlive every instance
    std::vector<std::unique_ptr<ViewerInstance>> m_instances;
    VWR m_nextHandle = 1;
};

}  // namespace viewer
