// viewer_instance.cpp: an instance's life, its windows, and running macros in them.
#include "viewer/host/viewer_instance.h"

#include <utility>

#include "platform/api/kernel_files.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/user_geometry.h"
#include "platform/api/user_messages.h"
#include "platform/api/user_paint.h"
#include "platform/api/user_windows.h"
#include "platform/core/system.h"
#include "platform/kernel/dos_files.h"
#include "platform/kernel/module_table.h"
#include "viewer/host/builtin_extensions.h"
#include "viewer/host/builtin_macros.h"
#include "viewer/host/task_scope.h"
#include "viewer/host/viewer_host.h"
#include "viewer/host/viewer_windows.h"

namespace viewer {

namespace {

// Where the main window opens; an extension library may size and place it anew.
constexpr WindowPlacement MAIN_WINDOW_PLACEMENT{0, 0, 640, 480};

const char* SourceName(MacroSource from) {
    switch (from) {
        case MacroSource::Library: return "library";
        case MacroSource::Title: return "title";
        case MacroSource::Scenario: return "scenario";
    }
    return "library";
}

std::string WhereInTitle(const OpenedTitle& title, int line) {
    return title.path + ":" + std::to_string(line) + ": ";
}

}  // namespace

ViewerInstance::ViewerInstance(ViewerHost& host, VWR handle, HINSTANCE instance, HTASK task, OpenedTitle title)
    : m_host(host),
      m_handle(handle),
      m_instance(instance),
      m_task(task),
      m_title(std::move(title)),
      m_media("VIEWER" + std::to_string(handle) + "MEDIA",
              [this](std::string_view media) { return LocateMedia(media); }) {
    AddBuiltinMacros(*this, m_runner);
}

ViewerInstance::~ViewerInstance() {
    if (!platform::IsBooted()) return;
    UnregisterViewerClasses(m_instance);
    platform::kernel::FreeModuleImage(m_instance);
}

bool ViewerInstance::Start(std::string& error) {
    TaskScope scope(m_task);
    if (!RegisterViewerClasses(m_instance)) {
        error = "cannot register the viewer's window classes";
        m_state = State::Ended;
        return false;
    }
    std::string caption = m_title.title.caption.empty() ? "Viewer" : m_title.title.caption;
    const WindowPlacement& at = MAIN_WINDOW_PLACEMENT;
    m_main = CreateMainWindow(m_instance, caption, at.x, at.y, at.width, at.height);
    m_topic = m_main != 0 ? CreateTopicWindow(m_instance, m_main) : 0;
    if (m_topic == 0) {
        error = "cannot make the viewer's main window";
        if (m_main != 0) DestroyWindow(m_main);
        m_state = State::Ended;
        return false;
    }
    m_state = State::Running;
    platform::kernel::SetTitleFolder(m_title.folder);
    ShowWindow(m_main, SW_SHOW);

    for (const TitleMacro& macro : m_title.title.config) {
        if (!IsRunning()) return true;
        RunMacro(macro.text, nullptr, MacroSource::Title, WhereInTitle(m_title, macro.line));
    }
    if (IsRunning() && !m_title.title.startTopic.empty()) {
        std::string why;
        if (!JumpTo(m_title.title.startTopic, m_topic, why)) platform::Sys().Log().Error(why);
    }
    return true;
}

void ViewerInstance::Close() {
    if (m_state != State::Running) return;
    if (m_main != 0) {
        TaskScope scope(m_task);
        m_closing = true;
        DestroyWindow(m_main);
        m_closing = false;
    }
    End();
}

void ViewerInstance::End() {
    if (m_state == State::Ended) return;
    m_state = State::Ended;
    TaskScope scope(m_task);
    m_media.CloseAll();
    for (const LoadedExtension& extension : m_extensions) TerminateExtension(extension, m_instance);
}

void ViewerInstance::OnWindowDestroyed(HWND hwnd) {
    if (hwnd == m_main) {
        m_main = 0;
        m_topic = 0;
        m_mainShown = nullptr;
        // The secondary windows are not owned by the main window; they close with it.
        std::vector<Secondary> secondaries = std::move(m_secondaries);
        m_secondaries.clear();
        for (const Secondary& secondary : secondaries) DestroyWindow(secondary.frame);
        // Destroyed by someone other than Close: the instance ends with its window all the same.
        if (!m_closing) End();
        return;
    }
    std::erase_if(m_secondaries, [hwnd](const Secondary& s) { return s.frame == hwnd; });
}

const Topic* ViewerInstance::TopicShownIn(HWND topicWindow) const {
    if (topicWindow == 0) return nullptr;
    if (topicWindow == m_topic) return m_mainShown;
    for (const Secondary& secondary : m_secondaries) {
        if (secondary.topic == topicWindow) return secondary.shown;
    }
    return nullptr;
}

HWND ViewerInstance::ContextWindow(const char* windowName) const {
    if (windowName == nullptr || *windowName == '\0') return m_topic;
    for (const Secondary& secondary : m_secondaries) {
        if (SameName(secondary.name, windowName)) return secondary.topic;
    }
    return 0;
}

LONG ViewerInstance::RunMacro(std::string_view text, const char* windowName, MacroSource from,
                              std::string_view where) {
    platform::EventLog& log = platform::Sys().Log();
    // What the macro causes, its refusal included, is written inside its scope; its own line,
    // written when it returns, carries its id (and the scope of the macro around it, if any).
    std::uint64_t id = log.Enter();
    std::string refusal;
    HWND context = IsRunning() ? ContextWindow(windowName) : 0;
    if (!IsRunning()) {
        refusal = "the viewer instance has ended";
    } else if (context == 0) {
        // The main window can be gone while Close is still destroying it.
        refusal = windowName != nullptr && *windowName != '\0' ? std::string("no window named ") + windowName
                                                               : std::string("the main window is gone");
    } else if (m_runDepth >= MAX_MACRO_RUN_DEPTH) {
        refusal = "macros run inside each other too deeply";
    }
    MacroOutcome outcome;
    if (refusal.empty()) {
        TaskScope scope(m_task);
        ++m_runDepth;
        outcome = m_runner.Run(text, MacroContext{context, m_title.path});
        --m_runDepth;
        refusal = outcome.error;
    }
    platform::Event event("macro");
    event.Str("text", text).Str("from", SourceName(from));
    if (!outcome.ok) {
        log.Error(std::string(where) + "macro not run: " + refusal + ": " + std::string(text));
        log.Leave();
        log.Write(event.Null("result").Int("id", static_cast<std::int64_t>(id)));
        return 0;
    }
    LONG result = static_cast<LONG>(static_cast<std::uint32_t>(outcome.value));
    log.Leave();
    log.Write(event.Int("result", result).Int("id", static_cast<std::int64_t>(id)));
    return result;
}

HWND ViewerInstance::OpenSecondary(std::string_view name, const WindowPlacement* placement) {
    if (!IsRunning()) return 0;
    std::string key(name);
    if (HWND topic = ContextWindow(key.c_str()); topic != 0) {
        HWND frame = GetParent(topic);
        if (placement != nullptr)
            MoveWindow(frame, placement->x, placement->y, placement->width, placement->height, TRUE);
        ShowWindow(frame, SW_SHOW);
        return topic;
    }
    const WindowDefinition* definition = m_title.title.FindWindow(name);
    if (definition == nullptr && placement == nullptr) {
        platform::Sys().Log().Error("the title has no secondary window " + key);
        return 0;
    }
    WindowPlacement at = placement != nullptr
                             ? *placement
                             : WindowPlacement{definition->x, definition->y, definition->width, definition->height};
    std::string caption = definition != nullptr && !definition->caption.empty() ? definition->caption : key;
    TaskScope scope(m_task);
    HWND frame = CreateSecondaryWindow(m_instance, caption, at.x, at.y, at.width, at.height);
    HWND topic = frame != 0 ? CreateTopicWindow(m_instance, frame) : 0;
    if (topic == 0) {
        if (frame != 0) DestroyWindow(frame);
        platform::Sys().Log().Error("cannot make the secondary window " + key);
        return 0;
    }
    m_secondaries.push_back(Secondary{definition != nullptr ? definition->name : key, frame, topic});
    ShowWindow(frame, SW_SHOW);
    return topic;
}

HMODULE ViewerInstance::UseExtension(std::string_view name, std::string& error) {
    HMODULE module = m_host.Libraries().Acquire(name, error);
    if (module == 0) return 0;
    for (const LoadedExtension& extension : m_extensions) {
        if (extension.module == module) return module;
    }
    // Recorded before the messages go out: a library that registers routines of its own while it
    // initialises must find itself already loaded, not be initialised a second time.
    m_extensions.push_back(LoadedExtension{module, std::string(name), nullptr, 0, 0});
    TaskScope scope(m_task);
    LoadedExtension opened = m_extensions.back();
    OpenExtension(opened, m_instance);
    for (LoadedExtension& extension : m_extensions) {
        if (extension.module == module) extension = opened;
    }
    return module;
}

bool ViewerInstance::RegisterRoutine(std::string_view library, std::string_view name, std::string_view prototype,
                                     std::string& error) {
    RoutinePrototype parsed;
    if (!ParsePrototype(prototype, parsed, error)) return false;
    HMODULE module = UseExtension(library, error);
    if (module == 0) return false;
    if (!IsRunning()) {
        error = "the viewer instance ended while " + std::string(library) + " was loaded";
        return false;
    }
    std::string routine(name);
    FARPROC proc = GetProcAddress(module, routine.c_str());
    if (proc == nullptr) {
        error = std::string(library) + " has no routine " + routine;
        return false;
    }
    // Called otherwise than it is made, a routine would read a number as a text's address.
    if (const char* declared = DeclaredPrototype(library, routine); declared != nullptr) {
        RoutinePrototype made;
        if (!ParsePrototype(declared, made, error) || !CallsAlike(parsed, made)) {
            error = std::string(library) + "'s " + routine + " is called as \"" + declared + "\", not \"" +
                    std::string(prototype) + "\"";
            return false;
        }
    }
    m_runner.AddRoutine(routine, proc, std::move(parsed));
    return true;
}

bool ViewerInstance::JumpTo(std::string_view topicName, HWND context, std::string& error) {
    const Topic* topic = m_title.title.FindTopic(topicName);
    if (topic == nullptr) {
        error = "the title has no topic " + std::string(topicName);
        return false;
    }
    Secondary* secondary = nullptr;
    for (Secondary& candidate : m_secondaries) {
        if (candidate.topic == context) secondary = &candidate;
    }
    std::string windowName = secondary != nullptr ? secondary->name : std::string();
    (secondary != nullptr ? secondary->shown : m_mainShown) = topic;
    HWND shownIn = secondary != nullptr ? secondary->topic : m_topic;
    if (shownIn != 0) InvalidateRect(shownIn, nullptr, TRUE);
    m_currentTopic = topic->name;
    platform::Sys().Log().Write(platform::Event("topic").Str("name", topic->name).Int("window", context));
    for (const TitleMacro& macro : topic->entryMacros) {
        if (!IsRunning()) break;
        RunMacro(macro.text, windowName.c_str(), MacroSource::Title, WhereInTitle(m_title, macro.line));
    }
    return true;
}

void ViewerInstance::AddAccelerator(WORD key, WORD shift, std::string macro) {
    for (Accelerator& bound : m_accelerators) {
        if (bound.key == key && bound.shift == shift) {
            bound.macro = std::move(macro);
            return;
        }
    }
    m_accelerators.push_back({key, shift, std::move(macro)});
}

bool ViewerInstance::RunAccelerator(WORD key, WORD shift) {
    for (const Accelerator& bound : m_accelerators) {
        if (bound.key != key || bound.shift != shift) continue;
        std::string macro = bound.macro;  // the macro may bind keys itself
        RunMacro(macro, nullptr, MacroSource::Title);
        return true;
    }
    return false;
}

void ViewerInstance::RequestExit() {
    // Posted, not done at once: Exit() often runs inside a window procedure of the library.
    if (m_main != 0) PostMessage(m_main, WM_CLOSE, 0, 0);
}

std::string ViewerInstance::LocateMedia(std::string_view media) const {
    std::string baggage = BaggagePath(m_title, media);
    if (baggage.empty()) return std::string(media);
    OFSTRUCT ofs{};
    return OpenFile(baggage.c_str(), &ofs, OF_EXIST) != HFILE_ERROR ? baggage : std::string(media);
}

}  // namespace viewer
