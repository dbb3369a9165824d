// player_run.cpp: from options to a finished run.
#include "player/run/player_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "player/input/key_names.h"
#include "player/run/event_tally.h"
#include "player/run/headless_stage.h"
#include "player/run/scenario_runner.h"
#include "player/run/stop_signals.h"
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

// A scenario is a page or two of text; a file far larger is not one.
constexpr std::uintmax_t MAX_SCENARIO_BYTES = 1 << 20;

// Reads a regular file of at most MAX_SCENARIO_BYTES; anything else (a folder, a FIFO, a device
// such as /dev/zero) is refused with the reason, never waited on or read without end.
bool ReadText(const fs::path& path, std::string& text, std::string& why) {
    int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = fstat(file, &info) == 0;
    if (!ok) why = std::strerror(errno);
    if (ok && S_ISDIR(info.st_mode)) why = "it is a folder";
    else if (ok && !S_ISREG(info.st_mode)) why = "it is not a regular file";
    else if (ok && static_cast<std::uintmax_t>(info.st_size) > MAX_SCENARIO_BYTES)
        why = "it is larger than " + std::to_string(MAX_SCENARIO_BYTES) + " bytes";
    ok = ok && why.empty();
    if (ok) {
        text.resize(static_cast<std::size_t>(info.st_size));
        ssize_t got = read(file, text.data(), text.size());
        ok = got == static_cast<ssize_t>(text.size());
        if (!ok) why = got < 0 ? std::strerror(errno) : "it changed while it was read";
    }
    close(file);
    return ok;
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
        if (std::string why; !ReadText(*options.scenario, text, why)) {
            error = "cannot read the scenario " + prepared.scenarioName + ": " + why;
            return false;
        }
    } else if (options.window) {
        prepared.scenarioName = "(play)";
        text = PLAY_SCENARIO;
    } else {
        fs::path tour = prepared.titleDir / TOUR_FILE_NAME;
        prepared.scenarioName = tour.string();
        if (std::string why; !ReadText(tour, text, why)) {
            error = "the title's tour " + tour.string() + " cannot be read (" + why + "); give --scenario FILE";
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

void Summarise(const Prepared& prepared, const PlayerOptions& options, const RunOutcome& outcome,
               const EventTally& tally, std::ostream& out) {
    out << "korivan-player: ran " << prepared.titleDir.string() << " with " << prepared.scenarioName
        << (options.window ? " in a window" : " headless") << "\n";
    out << "  " << outcome.screenshots.size() << " screenshot" << (outcome.screenshots.size() == 1 ? "" : "s")
        << " and the event log in " << options.out.string() << "/\n";
    for (const fs::path& shot : outcome.screenshots) out << "    " << shot.string() << "\n";
    out << "    " << (options.out / EVENT_LOG_NAME).string() << "\n";
    tally.Describe(out);
}

}  // namespace

int RunPlayer(const PlayerOptions& options, std::ostream& out, std::ostream& err) {
    Prepared prepared;
    std::string error;
    if (!Prepare(options, prepared, error)) {
        err << "korivan-player: " << error << "\n";
        return EXIT_BAD_INPUT;
    }
    std::unique_ptr<OutputFolder> output = OutputFolder::Open(options.out, error);
    if (!output) {
        err << "korivan-player: " << error << "\n";
        return EXIT_RUN_FAILED;
    }

    RunPlaces places{prepared.titleDir, fs::current_path(), output.get(), prepared.scenarioName};
    EventTally tally;  // before the runner, whose session writes the log's last line as it goes
    RunStop stop(tally, options.strict);
    std::unique_ptr<WindowStage> window;
    HeadlessStage headless(stop);
    RunStage* stage = &headless;
    if (options.window) {
        platform::MachineConfig screen;
        window = WindowStage::Open(screen.screenWidth, screen.screenHeight, options.scale, stop, error);
        if (!window) {
            err << "korivan-player: cannot open a window: " << error << "\n";
            return EXIT_RUN_FAILED;
        }
        stage = window.get();
    }

    ScenarioRunner runner(options.settings, places, *stage, tally, stop);
    RunOutcome outcome = runner.Run(prepared.scenario);
    if (outcome.ok && window && runner.Session() != nullptr && !runner.Ended()) window->RunUntilClosed(*runner.Session());
    if (!outcome.ok) {
        err << "korivan-player: " << outcome.message << "\n";
        return EXIT_RUN_FAILED;
    }
    Summarise(prepared, options, outcome, tally, out);
    if (int signal = CaughtStopSignal(); signal != 0) {
        err << "korivan-player: stopped by " << StopSignalName(signal) << "; the event log is complete to that moment\n";
        return 128 + signal;
    }
    if (stop.StoppedByError()) {
        err << "korivan-player: --strict: the run stopped at its first error: " << tally.FirstErrors().front() << "\n";
        return EXIT_RUN_FAILED;
    }
    return 0;
}

}  // namespace player
