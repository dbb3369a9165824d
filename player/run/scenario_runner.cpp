// scenario_runner.cpp: one command at a time, each served to the end before the next.
#include "player/run/scenario_runner.h"

#include <system_error>

#include "platform/api/user_dialogs.h"
#include "platform/api/user_geometry.h"
#include "platform/api/user_windows.h"
#include "platform/user/message_box.h"
#include "platform/user/user_state.h"
#include "player/input/machine_input.h"
#include "player/run/window_lookup.h"
#include "viewer/macro/macro_parser.h"

namespace player {

namespace {

// Walks a scenario's commands in order until one fails, the run quits or a stop is requested.
// Settings, answers and notes that come before the machine exists are held in the runner; the
// first command that needs a machine boots it and hands them over. Input and macro commands then
// run the machine until it is idle, while waits go through the stage's clock. Failures and
// screenshot paths gather in one shared outcome, which is what the caller gets back.
int Coord(std::int64_t value) { return static_cast<int>(value); }

}  // namespace

ScenarioRunner::ScenarioRunner(const MachineSettings& settings, RunPlaces places, RunStage& stage,
                               platform::EventObserver& observer, RunStop& stop)
    : m_settings(settings), m_places(std::move(places)), m_stage(stage), m_observer(observer), m_stop(stop) {}

ScenarioRunner::~ScenarioRunner() = default;

RunOutcome ScenarioRunner::Run(const Scenario& scenario) {
    for (const ScenarioCommand& command : scenario.commands) {
        // The outcome is tested besides Carry's result because a screenshot taken by an alarm can
        // fail during a command that itself returns true.
        if (!Carry(command) || !m_outcome.ok || m_quit) break;
        // Without a session there is no log to write the signal's event to, so stop requests are
        // looked at only once the machine has booted.
        if (m_session && m_stop.Requested(*m_session)) {
            m_quit = true;
            break;
        }
    }
    return m_outcome;
}

bool ScenarioRunner::Fail(const ScenarioCommand& command, const std::string& message) {
    m_outcome.ok = false;
    m_outcome.message = m_places.scenarioName + ":" + std::to_string(command.line) + ": " + message;
    return false;
}

// Called ahead of every command that needs the machine; once a session exists it returns at once,
// so the held answers and notes are handed over a single time.
bool ScenarioRunner::Boot() {
    if (m_session) return true;
    MachineSetup setup;
    // The settings reach the machine only here, so they must be complete in m_settings before the
    // first command that boots.
    ApplySettings(m_settings, setup.config);
    // In a window a person sits at the machine: a box nobody answered beforehand waits for them.
    setup.config.interactiveMessageBoxes = m_stage.Clock() == platform::ClockKind::Real;
    std::string error;
    std::FILE* eventLog = nullptr;
    if (MapFolders(m_settings, m_places.titleDir, m_places.workingDir, setup, error)) {
        eventLog = m_places.output->Create(EVENT_LOG_NAME, error);
        if (eventLog == nullptr) error = "cannot write the event log: " + error;
    }
    // A null eventLog stands for either earlier failure, unmapped folders or an uncreated log, and
    // `error` already says which. The short circuit then keeps the session from booting without
    // its log file.
    if (eventLog == nullptr || !(m_session = TitleSession::Boot(setup, m_stage.Clock(), eventLog, &m_observer, error))) {
        m_outcome.ok = false;
        m_outcome.message = error;
        return false;
    }
    m_stage.Booted(*m_session);
    for (const HeldAnswer& answer : m_heldAnswers) platform::user::User().Answers().Queue(answer.button, answer.holdMs);
    for (const std::string& note : m_heldNotes) m_session->Machine().Log().Note(note);
    return true;
}

// Serves everything the last command set going, at the present moment.
void ScenarioRunner::Settle() {
    m_session->Host().RunUntilIdle();
}

// Works in two passes: the first switch serves commands that need no machine and returns, and
// whatever falls through boots the machine before the second switch. So `answer` followed by
// `start` holds the answer, boots, queues it and then starts the title. False means a failure is
// in m_outcome; an early but orderly end returns true with m_quit set.
bool ScenarioRunner::Carry(const ScenarioCommand& command) {
    const auto& n = command.numbers;
    const auto& t = command.texts;
    switch (command.kind) {
        case CommandKind::Display: m_settings.display = DisplayModeNamed(t[0]); return true;
        case CommandKind::Fonts: m_settings.fonts = FontSettingNamed(t[0]); return true;
        case CommandKind::WaveDevices: m_settings.waveDevices = t; return true;
        case CommandKind::Video: m_settings.video = command.flag; return true;
        case CommandKind::Answer: {
            // The hold time is optional: without a number it is 0.
            HeldAnswer answer{AnswerButtonNamed(t[0]), n.empty() ? 0 : static_cast<std::uint64_t>(n[0])};
            if (!m_session) {
                m_heldAnswers.push_back(answer);
            } else {
                platform::user::User().Answers().Queue(answer.button, answer.holdMs);
            }
            return true;
        }
        case CommandKind::Log:
            if (!m_session) {
                m_heldNotes.push_back(t[0]);
            } else {
                m_session->Machine().Log().Note(t[0]);
            }
            return true;
        case CommandKind::Quit: m_quit = true; return true;
        default: break;
    }
    // Boot has filled in the outcome itself, so Fail is not used and the message carries no
    // scenario line.
    if (!Boot()) return false;
    switch (command.kind) {
        case CommandKind::Start:
        case CommandKind::SecondInstance: {
            std::string error;
            if (!m_session->StartInstance(error)) return Fail(command, error);
            Settle();
            return true;
        }
        case CommandKind::Secondary: {
            viewer::ViewerInstance* main = m_session->Main();
            viewer::WindowPlacement placement{Coord(n[0]), Coord(n[1]), Coord(n[2]), Coord(n[3])};
            if (main == nullptr || main->OpenSecondary(t[0], &placement) == 0)
                return Fail(command, "no secondary window \"" + t[0] + "\" could be opened");
            Settle();
            return true;
        }
        case CommandKind::Macro:
        case CommandKind::MacroIn: {
            viewer::ViewerInstance* main = m_session->Main();
            if (main == nullptr) return Fail(command, "no viewer instance is running");
            bool in = command.kind == CommandKind::MacroIn;
            // Looked up before the macro runs, so that a missing window is reported against the
            // scenario's line.
            if (in && main->ContextWindow(t[0].c_str()) == 0) return Fail(command, "no window \"" + t[0] + "\"");
            // The window's name comes first when there is one: MacroIn has the macro in t[1],
            // Macro has it in t[0] and passes a null context.
            main->RunMacro(in ? t[1] : t[0], in ? t[0].c_str() : nullptr, viewer::MacroSource::Scenario);
            Settle();
            return true;
        }
        case CommandKind::Click:
        case CommandKind::RightClick: return Click(Coord(n[0]), Coord(n[1]), command.kind == CommandKind::RightClick);
        case CommandKind::Press:
        case CommandKind::Release:
        case CommandKind::RightPress:
        case CommandKind::RightRelease:
        case CommandKind::Move: {
            int x = Coord(n[0]);
            int y = Coord(n[1]);
            bool right = command.kind == CommandKind::RightPress || command.kind == CommandKind::RightRelease;
            MouseButtonKind button = right ? MouseButtonKind::Right : MouseButtonKind::Left;
            if (command.kind == CommandKind::Move) {
                MoveMouse(x, y);
            } else if (command.kind == CommandKind::Press || command.kind == CommandKind::RightPress) {
                PressMouse(x, y, button);
            } else {
                ReleaseMouse(x, y, button);
            }
            Settle();
            return true;
        }
        case CommandKind::Drag:
            DragMouse(Coord(n[0]), Coord(n[1]), Coord(n[2]), Coord(n[3]));
            Settle();
            return true;
        case CommandKind::ClickItem:
        case CommandKind::RightClickItem: return ClickItem(command, command.kind == CommandKind::RightClickItem);
        case CommandKind::Key:
            TypeKey(t[0]);
            Settle();
            return true;
        case CommandKind::Close:
            m_session->AskToClose();
            Settle();
            return true;
        case CommandKind::Wait:
            // An early end of the wait is a quit, not a failure: the outcome stays ok and Run
            // stops after this command.
            if (!m_stage.Pass(*m_session, static_cast<std::uint64_t>(n[0]))) m_quit = true;
            return true;
        case CommandKind::WaitUntil: {
            std::uint64_t now = m_session->Machine().GetClock().NowMs();
            std::uint64_t until = static_cast<std::uint64_t>(n[0]);
            // The comparison also guards the unsigned subtraction. At 1200 with a target of 2000
            // the stage passes 800 ms; at 5000 with the same target the difference would wrap to a
            // huge wait, so a moment already gone is not waited for.
            if (until > now && !m_stage.Pass(*m_session, until - now)) m_quit = true;
            return true;
        }
        case CommandKind::Screenshot: return Screenshot(command);
        // Only schedules, hence the plain true: a later failure shows up in m_outcome, which Run
        // tests after each command.
        case CommandKind::ScreenshotAt: ScreenshotAt(command); return true;
        default: return true;
    }
}

bool ScenarioRunner::Click(int x, int y, bool right) {
    ClickMouse(x, y, right ? MouseButtonKind::Right : MouseButtonKind::Left);
    Settle();
    return true;
}

// Turns a template and control number into a screen position and sends an ordinary click there, so
// the mouse input takes the same path as a click given by coordinates.
bool ScenarioRunner::ClickItem(const ScenarioCommand& command, bool right) {
    WORD templateId = static_cast<WORD>(command.numbers[0]);
    int controlId = static_cast<int>(command.numbers[1]);
    HWND dialog = FindTemplateWindow(templateId);
    if (dialog == 0) return Fail(command, "no window made from dialog template " + std::to_string(templateId));
    HWND item = GetDlgItem(dialog, controlId);
    if (item == 0) return Fail(command, "template " + std::to_string(templateId) + " has no control " + std::to_string(controlId));
    RECT rect{};
    GetWindowRect(item, &rect);
    // The centre of the control: edges 100 and 180 across, 40 and 60 down, give a click at (140,
    // 50).
    return Click((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, right);
}

bool ScenarioRunner::Screenshot(const ScenarioCommand& command) {
    std::filesystem::path path = m_places.output->Path() / command.texts[0];
    std::string error;
    std::FILE* file = m_places.output->Create(command.texts[0], error);
    if (file == nullptr) return Fail(command, "cannot write the screenshot " + path.string() + ": " + error);
    bool written = m_stage.WriteScreenshot(file);
    // Buffered bytes may reach the disk only at the close, so its result counts too. The file is
    // closed even when the drawing failed, since the stage leaves that to its caller.
    if (std::fclose(file) != 0) written = false;
    if (!written) return Fail(command, "cannot write the screenshot " + path.string());
    // Recorded only after a successful close, so the outcome never lists a picture that failed to
    // be written.
    m_outcome.screenshots.push_back(path);
    return true;
}

// On the machine's alarm queue, so that it is taken on time even while a call holds the loop
// (the opening picture's wait); a failure to write ends the run at the next command.
void ScenarioRunner::ScreenshotAt(const ScenarioCommand& command) {
    platform::System& machine = m_session->Machine();
    // Relative to the moment the command is carried out: 200 given at 1500 ms is due at 1700.
    std::uint64_t due = machine.GetClock().NowMs() + static_cast<std::uint64_t>(command.numbers[0]);
    // The command is captured by value, so the alarm does not depend on the caller's scenario;
    // `this` is not copied and must still be alive when it fires.
    machine.Alarms().At(due, [this, command] {
        // After a failure nothing more is taken, which keeps the first message from being
        // overwritten by a later one.
        if (m_outcome.ok) Screenshot(command);
    });
}

bool CheckScenarioMacros(const Scenario& scenario, const std::string& file, std::string& error) {
    for (const ScenarioCommand& command : scenario.commands) {
        if (command.kind != CommandKind::Macro && command.kind != CommandKind::MacroIn) continue;
        // The macro is the last text in both kinds, after the window's name in MacroIn, so back()
        // serves either.
        viewer::MacroParse parse = viewer::ParseMacro(command.texts.back());
        if (!parse.ok) {
            error = file + ":" + std::to_string(command.line) + ": the macro does not parse: " + parse.error;
            return false;
        }
    }
    return true;
}

}  // namespace player
