// viewer_host.h: the viewer application on one booted machine: its running instances, the
// libraries started in its process, and what it installs into the platform while it lives: the
// three calls libraries make of it (VWRFROMHINST, HWNDFROMVWR, VWRCOMMAND) and the resolver of
// compound file names "title+element" to the baggage files of its open titles.
// Invariants: at most one host lives at a time (Current); instances are kept until the host goes,
// ended or not, so a handle of an ended instance stays known and is answered as ended; every
// instance's task is its own, the first one's the machine's boot task.
// Elsewhere: one instance (viewer_instance.h); the import table (platform/core/viewer_import.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/viewer_api.h"
#include "platform/api/win_types.h"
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

    // Starts an instance on the title in the DOS folder `titleFolder`: nullptr, with a message,
    // when the title cannot be read or the instance cannot be made. An instance whose task is
    // asked to quit while it starts (as a library refusing a second instance asks) has ended by
    // the time this returns.
    ViewerInstance* Start(std::string_view titleFolder, std::string& error);

    ViewerInstance* Find(VWR handle) const;
    ViewerInstance* FindByInstance(HINSTANCE instance) const;
    // The first instance that still runs, or nullptr.
    ViewerInstance* Main() const;
    std::size_t RunningCount() const;

    // Closes every running instance whose task has been asked to quit (WM_QUIT posted to it).
    void EndQuitInstances();

    ExtensionStarts& Starts() { return m_starts; }

private:
    std::string ResolveCompoundName(std::string_view title, std::string_view element) const;

    std::vector<std::unique_ptr<ViewerInstance>> m_instances;
    ExtensionStarts m_starts;
    VWR m_nextHandle = 1;
};

}  // namespace viewer
