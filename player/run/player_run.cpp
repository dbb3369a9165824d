// player_run.cpp: from options to a finished run.
#include "player/run/player_run.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <system_error>

#include "player/input/key_names.h"
#include "player/run/headless_stage.h"
#include "player/run/scenario_runner.h"
#include "player/run/title_location.h"
#include "player/window/window_stage.h"

namespace player {

namespace {

namespace fs = std::filesystem;

constexpr int EXIT_RUN_FAILED = 1;
constexpr int EXIT_BAD_INPUT = 2;

// In a window without a scenario, the person plays: the title only starts.
constexpr const char* PLAY_SCENARIO = "start\n";

struct Prepared {
    fs::path titleDir;
    std::string scenarioName;
    Scenario scenario;
};

bool ReadText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool Prepare(const PlayerOptions& options, Prepared& prepared, std::string& error) {
    if (options.title) {
        prepared.titleDir = *options.title;
        if (!HoldsTitle(prepared.titleDir)) {
            error = "no title in " + prepared.titleDir.string() + " (a title folder holds TITLE.KVT)";
            return false;
        }
    } else if (std::optional<fs::path> demo = DemoTitleFolder()) {
        prepared.titleDir = *demo;
    } else {
        error = "the demo title is not installed; give --title DIR";
        return false;
    }

    std::string text;
    if (options.scenario) {
        prepared.scenarioName = options.scenario->string();
        if (!ReadText(*options.scenario, text)) {
            error = "cannot read the scenario " + prepared.scenarioName;
            return false;
        }
    } else if (options.window) {
        prepared.scenarioName = "(play)";
        text = PLAY_SCENARIO;
    } else {
        fs::path tour = prepared.titleDir / TOUR_FILE_NAME;
        prepared.scenarioName = tour.string();
        if (!ReadText(tour, text)) {
            error = "the title has no tour (" + tour.string() + "); give --scenario FILE";
            return false;
        }
    }
    viewer::TextFileError scenarioError;
    if (!ParseScenario(text, prepared.scenarioName, IsKeyName, prepared.scenario, scenarioError)) {
        error = scenarioError.Text();
        return false;
    }
    return CheckScenarioMacros(prepared.scenario, prepared.scenarioName, error);
}

void Summarise(const Prepared& prepared, const PlayerOptions& options, const RunOutcome& outcome, std::ostream& out) {
    out << "korivan-player: ran " << prepared.titleDir.string() << " with " << prepared.scenarioName
        << (options.window ? " in a window" : " headless") << "\n";
    out << "  " << outcome.screenshots.size() << " screenshot" << (outcome.screenshots.size() == 1 ? "" : "s")
        << " and the event log in " << options.out.string() << "/\n";
    for (const fs::path& shot : outcome.screenshots) out << "    " << shot.string() << "\n";
    out << "    " << (options.out / "events.jsonl").string() << "\n";
}

}  // namespace

int RunPlayer(const PlayerOptions& options, std::ostream& out, std::ostream& err) {
    Prepared prepared;
    std::string error;
    if (!Prepare(options, prepared, error)) {
        err << "korivan-player: " << error << "\n";
        return EXIT_BAD_INPUT;
    }
    std::error_code ec;
    fs::create_directories(options.out, ec);
    if (ec) {
        err << "korivan-player: cannot make the output folder " << options.out.string() << ": " << ec.message() << "\n";
        return EXIT_RUN_FAILED;
    }

    RunPlaces places{prepared.titleDir, fs::current_path(), options.out, prepared.scenarioName};
    std::unique_ptr<WindowStage> window;
    HeadlessStage headless;
    RunStage* stage = &headless;
    if (options.window) {
        platform::MachineConfig screen;
        window = WindowStage::Open(screen.screenWidth, screen.screenHeight, options.scale, error);
        if (!window) {
            err << "korivan-player: cannot open a window: " << error << "\n";
            return EXIT_RUN_FAILED;
        }
        stage = window.get();
    }

    ScenarioRunner runner(options.settings, places, *stage);
    RunOutcome outcome = runner.Run(prepared.scenario);
    if (outcome.ok && window && runner.Session() != nullptr && !runner.Ended()) window->RunUntilClosed(*runner.Session());
    if (!outcome.ok) {
        err << "korivan-player: " << outcome.message << "\n";
        return EXIT_RUN_FAILED;
    }
    Summarise(prepared, options, outcome, out);
    return 0;
}

}  // namespace player
