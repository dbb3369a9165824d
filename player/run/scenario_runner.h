// scenario_runner.h: carrying a scenario out on a title. The machine boots at the first command
// that needs it, with the command line's settings under the scenario's own; answers and notes
// given before that are kept for it. Mouse and key commands are handed to the machine and
// served at once, at the same moment on its clock; `wait` lets time pass on the stage.
// Run-time failures (a window that is not there, a screenshot that cannot be written) end the
// run with a message naming the scenario's file and line.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "player/cli/player_options.h"
#include "player/run/output_folder.h"
#include "player/run/run_stage.h"
#include "player/run/run_stop.h"
#include "player/run/title_session.h"
#include "player/scenario/scenario.h"

namespace player {

struct RunPlaces {
    std::filesystem::path titleDir;     // the title's folder on this computer
    std::filesystem::path workingDir;   // drive C:
    const OutputFolder* output;         // screenshots and the event log go beneath it
    std::string scenarioName;           // for messages
};

struct RunOutcome {
    bool ok = true;
    std::string message;                  // when !ok
    std::vector<std::filesystem::path> screenshots;
};

class ScenarioRunner {
public:
    // `observer` is told of every event of the run's log; it and `stop` must outlive the runner.
    ScenarioRunner(const MachineSettings& settings, RunPlaces places, RunStage& stage,
                   platform::EventObserver& observer, RunStop& stop);
    ~ScenarioRunner();

    RunOutcome Run(const Scenario& scenario);
    // The session once booted (nullptr before), for the stage.
    TitleSession* Session() { return m_session.get(); }
    // Whether the run ended before its scenario's end: quit, the window closed, or a stop.
    bool Ended() const { return m_quit; }

private:
    bool Carry(const ScenarioCommand& command);
    bool Boot();
    bool Fail(const ScenarioCommand& command, const std::string& message);
    bool Click(int x, int y, bool right);
    bool ClickItem(const ScenarioCommand& command, bool right);
    bool Screenshot(const ScenarioCommand& command);
    void ScreenshotAt(const ScenarioCommand& command);
    void Settle();

    MachineSettings m_settings;  // the command line's, then the scenario's over them
    RunPlaces m_places;
    RunStage& m_stage;
    platform::EventObserver& m_observer;
    RunStop& m_stop;
    std::unique_ptr<TitleSession> m_session;
    struct HeldAnswer {
        int button;
        std::uint64_t holdMs;  // how long its box stays up first; 0: answered at once
    };
    std::vector<HeldAnswer> m_heldAnswers;
    std::vector<std::string> m_heldNotes;
    RunOutcome m_outcome;
    bool m_quit = false;
};

// Checks what the scenario's own parser cannot: that every macro text parses. False with the
// file:line message of the first that does not.
bool CheckScenarioMacros(const Scenario& scenario, const std::string& file, std::string& error);

}  // namespace player
