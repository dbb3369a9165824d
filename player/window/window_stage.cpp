// window_stage.cpp: the frame loop.
#include "player/window/window_stage.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "platform/api/user_input.h"
#include "platform/api/user_messages.h"
#include "platform/gdi/png_writer.h"
#include "platform/gdi/screen_access.h"
#include "platform/mmsystem/audio_output.h"
#include "platform/user/cursors.h"
#include "player/input/machine_input.h"
#include "player/run/loop_pass.h"
#include "player/window/muted_stderr.h"
#include "player/window/sdl_audio_output.h"

namespace player {

namespace {

// About sixty frames a second: smooth enough for the title's animations, idle otherwise.
constexpr std::uint64_t FRAME_MS = 16;

void DrawCursor(const platform::user::CursorImage& cursor, PointerImage& out) {
    constexpr int size = PointerImage::SIZE;
    out.colour.assign(size * size, 0);
    out.invert.assign(size * size, 0);
    out.hotX = cursor.hotSpot.x;
    out.hotY = cursor.hotSpot.y;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * size + x;
            switch (platform::user::PixelAt(cursor, x, y)) {
                case platform::user::CursorPixel::Black: out.colour[i] = 0xFF000000; break;
                case platform::user::CursorPixel::White: out.colour[i] = 0xFFFFFFFF; break;
                case platform::user::CursorPixel::Inverted: out.invert[i] = 0xFFFFFFFF; break;
                case platform::user::CursorPixel::Transparent: break;
            }
        }
    }
}

}  // namespace

std::unique_ptr<WindowStage> WindowStage::Open(int width, int height, const WindowSettings& settings,
                                               const OutputFolder& output, RunStop& stop, std::ostream& out,
                                               std::string& error) {
    // SIGINT and SIGTERM are the player's (stop_signals.h): SDL would turn them into a close
    // request, which the title may answer with a question nobody is there to answer.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<SdlScreenWindow> window;
    {
        MutedStderr muted(!settings.verbose);
        window = SdlScreenWindow::Open(settings.caption, width, height, settings.scale, settings.fullScreen, error);
    }
    if (!window) return nullptr;
    return std::unique_ptr<WindowStage>(new WindowStage(std::move(window), settings.verbose, output, stop, out));
}

void WindowStage::Booted(TitleSession& session) {
    if (m_recorder != nullptr) m_recorder->Booted(session.Machine().Config(), session.Machine().GetClock());
    ArmFrameAlarm(session);
    std::string error;
    std::unique_ptr<SdlAudioOutput> audio;
    {
        MutedStderr muted(!m_verbose);
        audio = SdlAudioOutput::Open(error);
    }
    if (!audio) {
        std::fprintf(stderr, "korivan-player: no sound output (%s); playing in silence\n", error.c_str());
        return;
    }
    platform::mmsystem::SetAudioOutput(std::move(audio));
}

// Every frame, wherever the loop is (the main loop, a message box's, a call waiting on the
// clock): the person's input goes into the machine's queue and the screen is shown.
void WindowStage::ArmFrameAlarm(TitleSession& session) {
    platform::System& machine = session.Machine();
    machine.Alarms().At(machine.GetClock().NowMs() + FRAME_MS, [this, &session] {
        if (m_recorder != nullptr) m_recorder->Frame(GetCursor());
        for (const WindowEvent& event : m_window->TakeEvents()) Deliver(session, event);
        Show();
        StopWhenAsked(session);
        ArmFrameAlarm(session);
    });
}

// WM_QUIT lets go every loop on the way out (a message box's, a call's wait), each handing it on
// to the one below, until the main loop ends the instance.
void WindowStage::StopWhenAsked(TitleSession& session) {
    if (m_quitPosted || !m_stop.Requested(session)) return;
    PostQuitMessage(0);
    m_quitPosted = true;
}

bool WindowStage::Pass(TitleSession& session, std::uint64_t ms) {
    platform::Clock& clock = session.Machine().GetClock();
    const std::uint64_t end = clock.NowMs() + ms;
    while (clock.NowMs() < end) {
        if (!Frame(session, std::min(FRAME_MS, end - clock.NowMs()))) return false;
    }
    return true;
}

void WindowStage::RunUntilClosed(TitleSession& session) {
    while (Frame(session, FRAME_MS)) {
    }
}

bool WindowStage::Frame(TitleSession& session, std::uint64_t ms) {
    PassTime(session, ms);
    return session.Running() && !m_stop.Requested(session);
}

// Each input goes to the recorder, when there is one, as it goes to the machine; a capture is
// recorded once written (WriteCapture).
void WindowStage::Deliver(TitleSession& session, const WindowEvent& event) {
    MouseButtonKind button = event.rightButton ? MouseButtonKind::Right : MouseButtonKind::Left;
    switch (event.kind) {
        case WindowEvent::Kind::MouseMove:
            if (m_recorder != nullptr) m_recorder->Move(event.x, event.y);
            MoveMouse(event.x, event.y);
            break;
        case WindowEvent::Kind::MouseDown:
            if (m_recorder != nullptr) m_recorder->Press(event.x, event.y, button);
            PressMouse(event.x, event.y, button);
            break;
        case WindowEvent::Kind::MouseUp:
            if (m_recorder != nullptr) m_recorder->Release(event.x, event.y, button);
            ReleaseMouse(event.x, event.y, button);
            break;
        case WindowEvent::Kind::Key:
            if (m_recorder != nullptr) m_recorder->Key(event.key);
            TypeKey(event.key);
            break;
        case WindowEvent::Kind::CloseRequest:
            if (m_recorder != nullptr) m_recorder->Close();
            session.AskToClose();
            break;
        case WindowEvent::Kind::Screenshot: WriteCapture(); break;
    }
}

void WindowStage::WriteCapture() {
    std::string error;
    std::filesystem::path made;
    std::FILE* file = m_output.CreateNumbered("screenshot", ".png", made, error);
    bool written = file != nullptr && WriteScreenshot(file);
    if (file != nullptr && std::fclose(file) != 0) written = false;
    if (written) {
        m_out << "korivan-player: screenshot " << made.string();
        if (m_recorder != nullptr && !m_recorder->Screenshot(made.filename().string()))
            m_out << " (not in the recording: a message box was up)";
        m_out << std::endl;
    } else {
        std::fprintf(stderr, "korivan-player: no screenshot: %s\n", error.empty() ? "the window could not be read" : error.c_str());
    }
}

// The screen is converted only when it changed; it is presented every frame, so that the window
// repaints after being resized or uncovered.
void WindowStage::Show() {
    std::uint64_t generation = platform::gdi::ScreenGeneration();
    if (!m_shownOnce || generation != m_shownGeneration) {
        platform::gdi::ScreenToRgb(m_pixels);
        m_shownGeneration = generation;
        m_shownOnce = true;
    }
    UpdatePointer();
    m_window->Present(m_pixels);
}

// The pointer shows the machine's cursor where the machine has it: SetCursor(0) hides it.
void WindowStage::UpdatePointer() {
    HCURSOR cursor = GetCursor();
    const platform::user::CursorImage* image = platform::user::FindCursor(cursor);
    POINT at{0, 0};
    GetCursorPos(&at);
    if (image == nullptr) {
        m_window->SetPointer(nullptr, 0, 0);
        return;
    }
    if (cursor != m_pointerCursor) {
        DrawCursor(*image, m_pointer);
        m_pointerCursor = cursor;
    }
    m_window->SetPointer(&m_pointer, at.x, at.y);
}

bool WindowStage::WriteScreenshot(std::FILE* file) {
    Show();
    std::vector<std::uint8_t> rgb;
    return m_window->ReadBack(rgb) &&
           platform::gdi::WriteRgbPng(file, platform::gdi::ScreenWidth(), platform::gdi::ScreenHeight(), rgb);
}

}  // namespace player
