// player_run.cpp: from options to a finished run.
#include "player/run/player_run.h"

#include <fstream>
#include <ostream>

#include "platform/gdi/font_files.h"
#include "player/record/scenario_recorder.h"
#include "player/run/event_tally.h"
#include "player/run/headless_stage.h"
#include "player/run/run_preparation.h"
#include "player/run/scenario_runner.h"
#include "player/run/stop_signals.h"
#include "player/window/window_stage.h"

namespace player {

namespace {

namespace fs = std::filesystem;

// Without a face to draw with, every caption, button and page of text would be blank.
bool AFontIsInstalled(std::ostream& err) {
    if (!platform::gdi::FindFontCatalogue(platform::gdi::FontFolders()).Empty()) return true;
    err << "korivan-player: no usable font: fontconfig knows none of the faces text is drawn with (DejaVu Sans, "
           "or the X11 bitmap Helvetica for small text)\n"
           "korivan-player: install the Debian package fonts-dejavu-core (xfonts-75dpi and xfonts-100dpi too, for "
           "small text): sudo apt-get install fonts-dejavu-core xfonts-75dpi xfonts-100dpi\n";
    return false;
}

// What plays, as a window list shows it: the title's own caption, then the player's name.
std::string WindowCaption(const PreparedRun& prepared) {
    return prepared.caption.empty() ? "KORIVAN" : prepared.caption + " \u2014 KORIVAN";
}

void SayHowToPlay(const PreparedRun& prepared, const PlayerOptions& options, std::ostream& out) {
    out << "korivan-player: playing " << (prepared.caption.empty() ? prepared.titleDir.string() : prepared.caption)
        << " in a window. To leave, close the window (the title may ask first) or press Ctrl+C here.\n"
        << "  F11: full screen on and off; F12: a screenshot into " << options.out.string() << "/" << std::endl;
}

void Summarise(const PreparedRun& prepared, const PlayerOptions& options, const RunOutcome& outcome,
               const EventTally& tally, std::ostream& out) {
    out << "korivan-player: ran " << prepared.titleDir.string() << " with " << prepared.scenarioName
        << (options.window ? " in a window" : " headless") << "\n";
    out << "  " << outcome.screenshots.size() << " screenshot" << (outcome.screenshots.size() == 1 ? "" : "s")
        << " and the event log in " << options.out.string() << "/\n";
    for (const fs::path& shot : outcome.screenshots) out << "    " << shot.string() << "\n";
    out << "    " << (options.out / EVENT_LOG_NAME).string() << "\n";
    tally.Describe(out);
}

// The person's file, named by them: written where they said, as any program's output file.
bool WriteRecording(const fs::path& file, const ScenarioRecorder& recorder, std::ostream& out, std::ostream& err) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << recorder.Text();
    stream.close();
    if (!stream) {
        err << "korivan-player: cannot write the recording " << file.string() << "\n";
        return false;
    }
    out << "korivan-player: recorded " << file.string() << "; replay it with --scenario " << file.string() << "\n";
    return true;
}

}  // namespace

int RunPlayer(const PlayerOptions& options, std::ostream& out, std::ostream& err,
              std::vector<fs::path>* screenshots) {
    PreparedRun prepared;
    std::string error;
    if (!PrepareRun(options, prepared, error)) {
        err << "korivan-player: " << error << "\n";
        return EXIT_BAD_INPUT;
    }
    if (!AFontIsInstalled(err)) return EXIT_RUN_FAILED;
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
        WindowSettings settings{WindowCaption(prepared), options.scale, options.fullScreen, options.verbose};
        window = WindowStage::Open(screen.screenWidth, screen.screenHeight, settings, *output, stop, out, error);
        if (!window) {
            err << "korivan-player: cannot open a window: " << error << "\n";
            return EXIT_RUN_FAILED;
        }
        SayHowToPlay(prepared, options, out);
        stage = window.get();
    }

    ScenarioRecorder recorder(tally);
    if (options.record) window->RecordInto(recorder);
    platform::EventObserver& observer = options.record ? static_cast<platform::EventObserver&>(recorder) : tally;
    ScenarioRunner runner(options.settings, places, *stage, observer, stop);
    RunOutcome outcome = runner.Run(prepared.scenario);
    if (screenshots != nullptr) *screenshots = outcome.screenshots;
    if (outcome.ok && window && runner.Session() != nullptr && !runner.Ended()) window->RunUntilClosed(*runner.Session());
    if (!outcome.ok) {
        err << "korivan-player: " << outcome.message << "\n";
        return EXIT_RUN_FAILED;
    }
    if (options.record && !WriteRecording(*options.record, recorder, out, err)) return EXIT_RUN_FAILED;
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
