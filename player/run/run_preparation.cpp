// run_preparation.cpp: the files are read only when they are regular files of their format's size
// (regular_file.h).
#include "player/run/run_preparation.h"

#include <system_error>

#include "platform/base/windows_text.h"
#include "player/input/key_names.h"
#include "player/run/regular_file.h"
#include "player/run/scenario_runner.h"
#include "player/run/title_location.h"
#include "viewer/title/title_parser.h"

namespace player {

namespace {

namespace fs = std::filesystem;

// In a window without a scenario, the person plays: the title only starts.
constexpr const char* PLAY_SCENARIO = "start\n";

// A scenario is a page or two of text; a file far larger is not one.
constexpr std::uintmax_t MAX_SCENARIO_BYTES = 1 << 20;

bool FindTitle(const PlayerOptions& options, PreparedRun& prepared, std::string& error) {
    if (options.title) {
        prepared.titleDir = *options.title;
    } else if (std::optional<fs::path> demo = DemoTitleFolder()) {
        prepared.titleDir = *demo;
    } else {
        error = "the demo title is not installed; give the title's folder: korivan-player DIR";
        return false;
    }
    std::optional<fs::path> file = TitleFileIn(prepared.titleDir);
    if (!file) {
        error = "no title in " + prepared.titleDir.string() + " (a title folder holds TITLE.KVT)";
        return false;
    }
    // Read as the viewer will read it at `start`, so that a mistake is named by the file on this
    // computer, before anything runs, rather than by its DOS path once the machine is up.
    std::string text;
    if (std::string why; !ReadRegularFile(*file, viewer::MAX_TITLE_FILE, text, why)) {
        error = "cannot read the title file " + file->string() + ": " + why;
        return false;
    }
    viewer::Title title;
    viewer::TextFileError titleError;
    if (!viewer::ParseTitle(text, file->string(), title, titleError)) {
        error = titleError.Text();
        return false;
    }
    prepared.caption = platform::base::Utf8OfWindowsText(title.caption);
    return true;
}

bool CheckDrives(const MachineSettings& settings, std::string& error) {
    for (const auto& [letter, folder] : settings.drives) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            error = "--drive " + std::string(1, letter) + "=" + folder.string() + ": no such folder";
            return false;
        }
    }
    return true;
}

bool ReadScenario(const PlayerOptions& options, PreparedRun& prepared, std::string& error) {
    std::string text;
    if (options.scenario) {
        prepared.scenarioName = options.scenario->string();
        if (std::string why; !ReadRegularFile(*options.scenario, MAX_SCENARIO_BYTES, text, why)) {
            error = "cannot read the scenario " + prepared.scenarioName + ": " + why;
            return false;
        }
    } else if (options.window) {
        prepared.scenarioName = "(play)";
        text = PLAY_SCENARIO;
    } else {
        fs::path tour = prepared.titleDir / TOUR_FILE_NAME;
        prepared.scenarioName = tour.string();
        if (std::string why; !ReadRegularFile(tour, MAX_SCENARIO_BYTES, text, why)) {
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

}  // namespace

bool PrepareRun(const PlayerOptions& options, PreparedRun& prepared, std::string& error) {
    return FindTitle(options, prepared, error) && CheckDrives(options.settings, error) &&
           ReadScenario(options, prepared, error);
}

}  // namespace player
