// viewer_host.cpp: the set of instances, and the entry points installed into the platform.
#include "viewer/host/viewer_host.h"

#include <cassert>

#include "platform/api/kernel_tasks.h"
#include "platform/api/user_input.h"
#include "platform/api/user_windows.h"
#include "platform/core/system.h"
#include "platform/core/viewer_import.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/module_table.h"
#include "platform/kernel/tasks.h"
#include "platform/mmsystem/mmio.h"
#include "viewer/title/title_file.h"

namespace viewer {

namespace {

ViewerHost* g_current = nullptr;
HTASK g_bootTask = 0;

VWR FromInstance(HINSTANCE instance) {
    ViewerInstance* found = g_current->FindByInstance(instance);
    return found != nullptr && found->IsRunning() ? found->Handle() : 0;
}

HWND MainWindowOf(VWR handle) {
    ViewerInstance* found = g_current->Find(handle);
    return found != nullptr && found->IsRunning() ? found->MainWindow() : 0;
}

LONG Command(VWR handle, LPCSTR window, LPCSTR macro, UINT flags) {
    ViewerInstance* found = g_current->Find(handle);
    platform::EventLog& log = platform::Sys().Log();
    if (found == nullptr || !found->IsRunning()) {
        log.Error("VWRCOMMAND: no running viewer has the handle " + std::to_string(handle));
        return 0;
    }
    if (macro == nullptr) {
        log.Error("VWRCOMMAND: no macro text");
        return 0;
    }
    if (flags != 0) {
        log.Error("VWRCOMMAND: flags " + std::to_string(flags) + " are not known; the macro is not run");
        return 0;
    }
    return found->RunMacro(macro, window, MacroSource::Library);
}

}  // namespace

ViewerHost::ViewerHost() {
    assert(g_current == nullptr && "one viewer host at a time");
    g_current = this;
    g_bootTask = GetCurrentTask();
    platform::InstallViewerImport(platform::ViewerImport{&FromInstance, &MainWindowOf, &Command});
    platform::mmsystem::SetCompoundNameResolver(
        [this](std::string_view title, std::string_view element) { return ResolveCompoundName(title, element); });
    platform::user::SetMessagePreview([this](const MSG& msg) { return TranslateAccelerator(msg); });
}

ViewerHost::~ViewerHost() {
    for (auto& instance : m_instances) {
        if (instance->IsRunning()) instance->Close();
    }
    m_instances.clear();
    platform::user::SetMessagePreview({});
    platform::mmsystem::SetCompoundNameResolver({});
    platform::RemoveViewerImport();
    g_current = nullptr;
}

// A key pressed in any window of an instance (its own, or a library's panel owned by them) runs
// the instance's accelerator, as the viewer's message loop translated them before dispatching.
bool ViewerHost::TranslateAccelerator(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    ViewerInstance* instance = nullptr;
    for (HWND w = msg.hwnd; w != 0 && instance == nullptr; w = GetParent(w)) instance = FindByInstance(GetWindowWord(w, GWW_HINSTANCE));
    if (instance == nullptr) instance = Main();
    if (instance == nullptr || !instance->IsRunning()) return false;
    WORD shift = (GetKeyState(VK_SHIFT) < 0 ? SHIFT_KEY : 0) | (GetKeyState(VK_CONTROL) < 0 ? CTRL_KEY : 0) |
                 (GetKeyState(VK_MENU) < 0 || msg.message == WM_SYSKEYDOWN ? ALT_KEY : 0);
    return instance->RunAccelerator(static_cast<WORD>(msg.wParam), shift);
}

ViewerHost* ViewerHost::Current() { return g_current; }

ViewerInstance* ViewerHost::Start(std::string_view titleFolder, std::string& error) {
    OpenedTitle title;
    TextFileError titleError;
    if (!ReadTitle(titleFolder, title, titleError)) {
        error = titleError.Text();
        platform::Sys().Log().Error(error);
        return nullptr;
    }

    bool bootTaskFree = true;
    for (const auto& instance : m_instances) {
        if (instance->IsRunning() && instance->Task() == g_bootTask) bootTaskFree = false;
    }
    HTASK task = bootTaskFree ? g_bootTask : platform::kernel::Kernel().Tasks().Create();
    VWR handle = m_nextHandle;
    std::string moduleName = "VIEWER" + std::to_string(handle);
    HINSTANCE module = platform::kernel::LoadModuleImage({moduleName.c_str(), nullptr, 0, nullptr, 0});
    if (task == 0 || module == 0) {
        error = "cannot make another viewer instance";
        platform::Sys().Log().Error(error);
        return nullptr;
    }
    ++m_nextHandle;
    m_instances.push_back(std::make_unique<ViewerInstance>(*this, handle, module, task, std::move(title)));
    ViewerInstance* instance = m_instances.back().get();
    if (!instance->Start(error)) {
        platform::Sys().Log().Error(error);
        return nullptr;
    }
    EndQuitInstances();
    return instance;
}

ViewerInstance* ViewerHost::Find(VWR handle) const {
    for (const auto& instance : m_instances) {
        if (instance->Handle() == handle) return instance.get();
    }
    return nullptr;
}

ViewerInstance* ViewerHost::FindByInstance(HINSTANCE module) const {
    for (const auto& instance : m_instances) {
        if (instance->Instance() == module) return instance.get();
    }
    return nullptr;
}

ViewerInstance* ViewerHost::Main() const {
    for (const auto& instance : m_instances) {
        if (instance->IsRunning()) return instance.get();
    }
    return nullptr;
}

std::size_t ViewerHost::RunningCount() const {
    std::size_t count = 0;
    for (const auto& instance : m_instances) count += instance->IsRunning() ? 1 : 0;
    return count;
}

platform::user::LoopEnd ViewerHost::RunFor(std::uint64_t ms) {
    platform::user::LoopEnd end = platform::user::RunFor(ms);
    EndQuitInstances();
    return end;
}

platform::user::LoopEnd ViewerHost::RunUntilIdle() {
    platform::user::LoopEnd end = platform::user::RunUntilIdle();
    EndQuitInstances();
    return end;
}

void ViewerHost::EndQuitInstances() {
    // Indexed: closing runs library code, which may start or end instances.
    for (std::size_t i = 0; i < m_instances.size(); ++i) {
        ViewerInstance& instance = *m_instances[i];
        if (instance.IsRunning() && platform::kernel::IsQuitRequested(instance.Task())) instance.Close();
    }
}

std::string ViewerHost::ResolveCompoundName(std::string_view title, std::string_view element) const {
    for (const auto& instance : m_instances) {
        if (instance->IsRunning() && NamesTitle(instance->Title(), title))
            return BaggagePath(instance->Title(), element);
    }
    return {};
}

}  // namespace viewer
