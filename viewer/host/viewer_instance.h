// viewer_instance.h: one running viewer instance: its instance handle (a module of its own in
// KERNEL's table) and task, its Viewer handle, its windows (the main window with the topic window
// inside it, and named secondary windows, each with a topic window of its own: the windows macros
// run in), the open title, the extension libraries it loaded and the routines the title
// registered from them.
// States: Created -> Running (Start: windows made, the title's configuration macros and start
// topic run) -> Ended (Close or the main window destroyed: every extension got DW_TERM after the
// main window had gone; MCI media are closed). An ended instance runs no macro.
// Elsewhere: the macro language (viewer/macro/), the built-in macros (builtin_macros.h), the
// window classes (viewer_windows.h), the set of instances and the import (viewer_host.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/viewer_api.h"
#include "platform/api/win_types.h"
#include "viewer/host/extension_loader.h"
#include "viewer/host/media_commands.h"
#include "viewer/macro/macro_runner.h"
#include "viewer/title/title_file.h"

namespace viewer {

class ViewerHost;

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Who handed a macro to the instance; written to the event log as "from".
enum class MacroSource { Library, Title, Scenario };

// How deeply macro runs may nest (a routine running a macro that calls a routine...); a title
// whose topics jump to each other without end is stopped here instead of exhausting the stack.
constexpr int MAX_MACRO_RUN_DEPTH = 16;

// An accelerator's shift state: the keys held with it, added.
constexpr WORD SHIFT_KEY = 1;
constexpr WORD CTRL_KEY = 2;
constexpr WORD ALT_KEY = 4;

class ViewerInstance {
public:
    ViewerInstance(ViewerHost& host, VWR handle, HINSTANCE instance, HTASK task, OpenedTitle title);
    ~ViewerInstance();
    ViewerInstance(const ViewerInstance&) = delete;
    ViewerInstance& operator=(const ViewerInstance&) = delete;

    // Makes the windows, runs the configuration macros and shows the start topic.
    bool Start(std::string& error);
    // Destroys the main window (and with it every other window of the instance), then ends.
    void Close();
    bool IsRunning() const { return m_state == State::Running; }

    VWR Handle() const { return m_handle; }
    HINSTANCE Instance() const { return m_instance; }
    HTASK Task() const { return m_task; }
    HWND MainWindow() const { return m_main; }
    HWND TopicWindow() const { return m_topic; }
    const OpenedTitle& Title() const { return m_title; }
    const std::vector<LoadedExtension>& Extensions() const { return m_extensions; }
    const std::string& CurrentTopic() const { return m_currentTopic; }
    // The topic the topic window `topicWindow` of this instance shows; nullptr before its first jump.
    const Topic* TopicShownIn(HWND topicWindow) const;

    // Runs a macro text in the window named `windowName` (null or empty: the main window), logged
    // as {"ev":"macro","text":..,"from":..,"result":..}; a refused macro runs nothing, is logged
    // as an error, and answers 0 with result null in the log. `where` prefixes the error.
    LONG RunMacro(std::string_view text, const char* windowName, MacroSource from, std::string_view where = {});

    // Opens (or brings back) the secondary window `name`: the title's definition, placed at
    // `placement` (screen coordinates) when given. Its topic window, or 0 when it cannot be made.
    HWND OpenSecondary(std::string_view name, const WindowPlacement* placement);
    // The topic window of the named secondary window (null or empty: the main one); 0 for none.
    HWND ContextWindow(const char* windowName) const;

    // What the built-in macros do.
    bool RegisterRoutine(std::string_view library, std::string_view name, std::string_view prototype,
                         std::string& error);
    // Shows `topic` in the frame whose topic window is `context` (any other window: the main
    // one), repainting it, then runs the topic's entry macros there.
    bool JumpTo(std::string_view topic, HWND context, std::string& error);
    void RequestExit();
    MediaCommands& Media() { return m_media; }
    // Binds the key (a virtual-key code) with the shift state (1 Shift, 2 Ctrl, 4 Alt, added) to a
    // macro, in place of what it ran before.
    void AddAccelerator(WORD key, WORD shift, std::string macro);
    // Runs the macro bound to the key with the shift state in the main window; false for none.
    bool RunAccelerator(WORD key, WORD shift);

    // The window procedures report each window of the instance that is destroyed.
    void OnWindowDestroyed(HWND hwnd);

private:
    enum class State { Created, Running, Ended };
    struct Accelerator {
        WORD key;
        WORD shift;
        std::string macro;
    };
    struct Secondary {
        std::string name;
        HWND frame = 0;
        HWND topic = 0;
        const Topic* shown = nullptr;
    };

    // The library's module, loaded into this instance (opening messages sent) if it was not yet;
    // 0 with a message when there is no such library.
    HMODULE UseExtension(std::string_view name, std::string& error);
    void End();
    std::string LocateMedia(std::string_view media) const;

    ViewerHost& m_host;
    VWR m_handle;
    HINSTANCE m_instance;
    HTASK m_task;
    OpenedTitle m_title;
    State m_state = State::Created;
    HWND m_main = 0;
    HWND m_topic = 0;
    const Topic* m_mainShown = nullptr;  // in m_title, which does not change once open
    std::vector<Secondary> m_secondaries;
    std::vector<Accelerator> m_accelerators;
    std::vector<LoadedExtension> m_extensions;
    MacroRunner m_runner;
    MediaCommands m_media;
    std::string m_currentTopic;
    int m_runDepth = 0;
    bool m_closing = false;  // Close is destroying the main window
};

}  // namespace viewer
