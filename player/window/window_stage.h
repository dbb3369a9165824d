// window_stage.h: runs in a real window on the real clock. While time passes, frame by frame:
// the person's mouse and keyboard go to the machine, the loop serves what comes, and the screen
// is shown when it has changed. Sound plays through the computer's audio output (in silence,
// with a warning, when there is none). Closing the window asks the title, as the viewer's close
// box would (SC_CLOSE to its main window); the run ends once no instance is left. The screen is
// also shown from the machine's alarm queue every frame, so that what a call holding the loop
// draws (the opening picture's four seconds) is seen while it lasts, and a stop (a signal,
// --strict's first error) is seen wherever the loop is: even a message box waiting for the person
// is let go, as Windows lets a loop go at WM_QUIT, and the run ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/win_types.h"
#include "player/run/run_stage.h"
#include "player/run/run_stop.h"
#include "player/window/sdl_screen_window.h"

namespace player {

class WindowStage final : public RunStage {
public:
    // `stop` must outlive the stage.
    static std::unique_ptr<WindowStage> Open(int width, int height, int scale, RunStop& stop, std::string& error);

    platform::ClockKind Clock() const override { return platform::ClockKind::Real; }
    void Booted(TitleSession& session) override;
    bool Pass(TitleSession& session, std::uint64_t ms) override;
    bool WriteScreenshot(std::FILE* file) override;
    // Runs until the person has closed the window and the title let it go (or the title ended).
    void RunUntilClosed(TitleSession& session);

private:
    WindowStage(std::unique_ptr<SdlScreenWindow> window, RunStop& stop) : m_window(std::move(window)), m_stop(stop) {}
    // The loop for `ms` (the frame alarm brings the input and shows the screen). False once
    // nothing runs.
    bool Frame(TitleSession& session, std::uint64_t ms);
    void Deliver(TitleSession& session, const WindowEvent& event);
    void Show();
    void UpdatePointer();
    void ArmFrameAlarm(TitleSession& session);

    void StopWhenAsked(TitleSession& session);

    std::unique_ptr<SdlScreenWindow> m_window;
    RunStop& m_stop;
    bool m_quitPosted = false;
    std::vector<std::uint32_t> m_pixels;
    std::uint64_t m_shownGeneration = 0;
    bool m_shownOnce = false;
    PointerImage m_pointer;
    HCURSOR m_pointerCursor = 0;  // the cursor m_pointer was made from
};

}  // namespace player
