// window_stage.h: runs in a real window on the real clock. While time passes, frame by frame:
// the person's mouse and keyboard go to the machine, the loop serves what comes, and the screen
// is shown when it has changed. Sound plays through the computer's audio output (in silence,
// with a warning, when there is none). Closing the window asks the title, as the viewer's close
// box would (SC_CLOSE to its main window); the run ends once no instance is left. The screen is
// also shown from the machine's alarm queue every frame, so that what a call holding the loop
// draws (the opening picture's four seconds) is seen while it lasts, and a stop (a signal,
// --strict's first error) is seen wherever the loop is: even a message box waiting for the person
// is let go, as Windows lets a loop go at WM_QUIT, and the run ends. F12 writes what the window
// shows into the output folder (screenshot-001.png, the next number free each time) and prints
// its path, as DOSBox's capture key does. When recording, every input and capture is also told
// to the recorder as it reaches the machine (scenario_recorder.h).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/win_types.h"
#include "player/record/scenario_recorder.h"
#include "player/run/output_folder.h"
#include "player/run/run_stage.h"
#include "player/run/run_stop.h"
#include "player/window/sdl_screen_window.h"

namespace player {

struct WindowSettings {
    std::string caption;       // the window's title, in UTF-8
    std::optional<int> scale;  // nullopt: the largest whole scale at which it fits the desktop
    bool fullScreen = false;
    bool verbose = false;      // SDL's and its libraries' own messages reach the terminal
};

class WindowStage final : public RunStage {
public:
    // A window of width x height screen pixels. `output` (where F12's screenshots go), `stop` and
    // `out` (where their paths are said) must outlive the stage.
    static std::unique_ptr<WindowStage> Open(int width, int height, const WindowSettings& settings,
                                             const OutputFolder& output, RunStop& stop, std::ostream& out,
                                             std::string& error);

    platform::ClockKind Clock() const override { return platform::ClockKind::Real; }
    void Booted(TitleSession& session) override;
    bool Pass(TitleSession& session, std::uint64_t ms) override;
    bool WriteScreenshot(std::FILE* file) override;
    // Runs until the person has closed the window and the title let it go (or the title ended).
    void RunUntilClosed(TitleSession& session);
    // Everything the person does from boot on is also told to `recorder`, which must outlive the stage.
    void RecordInto(ScenarioRecorder& recorder) { m_recorder = &recorder; }

private:
    WindowStage(std::unique_ptr<SdlScreenWindow> window, bool verbose, const OutputFolder& output, RunStop& stop,
                std::ostream& out)
        : m_window(std::move(window)), m_verbose(verbose), m_output(output), m_stop(stop), m_out(out) {}
    // The loop for `ms` (the frame alarm brings the input and shows the screen). False once
    // nothing runs.
    bool Frame(TitleSession& session, std::uint64_t ms);
    void Deliver(TitleSession& session, const WindowEvent& event);
    void Show();
    void UpdatePointer();
    void ArmFrameAlarm(TitleSession& session);

    void StopWhenAsked(TitleSession& session);
    void WriteCapture();

    std::unique_ptr<SdlScreenWindow> m_window;
    bool m_verbose;
    const OutputFolder& m_output;
    RunStop& m_stop;
    std::ostream& m_out;
    bool m_quitPosted = false;
    std::vector<std::uint32_t> m_pixels;
    std::uint64_t m_shownGeneration = 0;
    bool m_shownOnce = false;
    PointerImage m_pointer;
    HCURSOR m_pointerCursor = 0;  // the cursor m_pointer was made from
    ScenarioRecorder* m_recorder = nullptr;
};

}  // namespace player
