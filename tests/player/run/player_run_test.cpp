// player_run_test.cpp: whole runs of the player, as `korivan-player` makes them: the exit
// statuses and messages of mistakes, and the demo title's tour giving the same files every time
// and showing no fault.
#include "player/run/player_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/file_bytes.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_folder.h"

namespace player {
namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = 0;
    std::string out;
    std::string err;
};

RunResult RunWith(const PlayerOptions& options) {
    std::ostringstream out;
    std::ostringstream err;
    int status = RunPlayer(options, out, err);
    return {status, out.str(), err.str()};
}

// The log's last line once a title has given back everything it took.
constexpr const char* HELD_NOTHING =
    R"("ev":"held","globalBlocks":0,"gdiObjects":0,"atoms":0,"cursors":0,"timers":0,"windows":0,"files":0,"mciDevices":0})";

using testsupport::ReadFile;

TEST(PlayerRun, MistakesFoundBeforeRunningExitWithStatus2AndFileLine) {
    testsupport::TempFolder folder;
    struct Case {
        const char* name;
        const char* scenario;  // nullptr: the scenario file does not exist
        const char* message;
    } cases[] = {
        {"unknown command", "start\njump 3\n", ":2: unknown command \"jump\""},
        {"macro that does not parse", "start\nmacro CP(hwndContext, 7\n", ":2: the macro does not parse"},
        {"unknown key", "start\nkey alt+hyper\n", ":2: unknown key \"alt+hyper\""},
        {"missing scenario", nullptr, "cannot read the scenario"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerOptions options;
        options.scenario = c.scenario ? folder.Write(std::string(c.name) + ".scn", c.scenario) : folder / "none.scn";
        options.out = folder / c.name;
        RunResult result = RunWith(options);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(options.out / "events.jsonl")) << "nothing may run";
    }
}

// The scenario is read only when it is a regular file of a scenario's size: a folder, a FIFO or a
// device is refused at once, never waited on or read without end.
TEST(PlayerRun, AScenarioThatIsNoRegularFileIsRefusedWithStatus2) {
    testsupport::TempFolder folder;
    fs::path fifo = folder / "pipe.scn";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* name;
        fs::path scenario;
        const char* message;
    } cases[] = {
        {"a folder", folder.MakeFolder("tours"), "it is a folder"},
        {"a FIFO", fifo, "it is not a regular file"},
        {"a device", "/dev/zero", "it is not a regular file"},
        {"a file far too large", folder.Write("huge.scn", std::string((1 << 20) + 1, '#')), "it is larger than 1048576 bytes"},
        {"a screenshot over the event log", folder.Write("log.scn", "start\nscreenshot events.jsonl\n"),
         ":2: screenshot names a file inside the output folder other than the event log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerOptions options;
        options.scenario = c.scenario;
        options.out = folder / "out" / c.name;
        RunResult result = RunWith(options);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

// What the run writes stays inside its output folder: a link planted there, as a folder on the
// way or as the file itself, is refused rather than written through, and a FIFO is not waited on.
TEST(PlayerRun, NothingIsWrittenThroughALinkOutOfTheOutputFolder) {
    testsupport::TempFolder folder;
    fs::path outside = folder.MakeFolder("outside");
    fs::path kept = folder.Write("outside/kept.png", "not to be overwritten");
    const struct {
        const char* name;
        const char* plant;   // what is put in the output folder
        const char* shot;    // the screenshot's name
    } cases[] = {
        {"a link to a folder outside", "link", "link/x.png"},
        {"a link to a file outside", "shot.png", "shot.png"},
        {"the event log a link", "events.jsonl", "shot.png"},
        {"a FIFO in place of the picture", "fifo", "fifo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path out = folder.MakeFolder(std::string("out-") + c.name);
        std::string plant = c.plant;
        if (plant == "link") fs::create_directory_symlink(outside, out / plant);
        else if (plant == "fifo") ASSERT_EQ(mkfifo((out / plant).c_str(), 0600), 0);
        else fs::create_symlink(kept, out / plant);
        PlayerOptions options;
        options.scenario = folder.Write(std::string(c.name) + ".scn", std::string("start\nscreenshot ") + c.shot + "\n");
        options.out = out;
        RunResult result = RunWith(options);
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_EQ(ReadFile(kept), "not to be overwritten");
        EXPECT_FALSE(fs::exists(outside / "x.png"));
    }
}

TEST(PlayerRun, AFolderWithoutATitleIsRefusedBeforeRunning) {
    testsupport::TempFolder folder;
    PlayerOptions options;
    options.title = folder.MakeFolder("empty");
    options.out = folder / "out";
    RunResult result = RunWith(options);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("no title in"), std::string::npos) << result.err;
}

// A title file with a mistake, or a drive standing for a folder that is not there, is refused
// before anything runs, naming the file on this computer (and the line), not its DOS path.
TEST(PlayerRun, TitleAndDriveMistakesAreRefusedBeforeRunningWithStatus2) {
    testsupport::TempFolder folder;
    fs::path title = folder.MakeFolder("title");
    fs::path titleFile = title / "Title.kvt";
    fs::path nowhere = folder / "nowhere";
    const struct {
        const char* name;
        const char* titleText;
        std::vector<std::pair<char, fs::path>> drives;
        std::string message;
    } cases[] = {
        {"a mistake in the title file", "[title]\ncaption = Bad\n\n[topic a]\nBogus(1\n", {},
         titleFile.string() + ":5: bad macro: column 8: missing ')' of Bogus"},
        {"a drive without its folder", "[title]\ncaption = Good\n", {{'E', nowhere}},
         "--drive E=" + nowhere.string() + ": no such folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("title/Title.kvt", c.titleText);
        PlayerOptions options;
        options.title = title;
        options.scenario = folder.Write("start.scn", "start\nquit\n");
        options.settings.drives = c.drives;
        options.out = folder / "out" / c.name;
        RunResult result = RunWith(options);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "korivan-player: " + c.message + "\n");
        EXPECT_FALSE(fs::exists(options.out / "events.jsonl")) << "nothing may run";
    }
}

TEST(PlayerRun, WhatOnlyRunningTellsExitsWithStatus1AndFileLine) {
    testsupport::TempFolder folder;
    PlayerOptions options;
    options.scenario = folder.Write("late.scn", "start\nclick-item 1042 256\nscreenshot never.png\n");
    options.out = folder / "out";
    RunResult result = RunWith(options);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("late.scn:2: no window made from dialog template 1042"), std::string::npos)
        << result.err;
    EXPECT_FALSE(fs::exists(options.out / "never.png"));
}

// The errors and message boxes of a run reach the person: counted, and the first few named.
TEST(PlayerRun, TheSummaryCountsErrorsAndMessageBoxes) {
    testsupport::TempFolder folder;
    PlayerOptions options;
    options.scenario = folder.Write("faults.scn",
                                    "start\nmacro Bogus(1)\nmacro Bogus(2)\nmacro Bogus(3)\nmacro Bogus(4)\n"
                                    "answer no\nkey alt+f4\nquit\n");
    options.out = folder / "out";
    RunResult run = RunWith(options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("  4 errors, the first 3:\n"
                           "    macro not run: unknown macro Bogus: Bogus(1)\n"
                           "    macro not run: unknown macro Bogus: Bogus(2)\n"
                           "    macro not run: unknown macro Bogus: Bogus(3)\n"
                           "  1 message box:\n"
                           "    Vellum & Quill StarVALE Demo: Do you wish to exit StarVALE Demo? (answered no)\n"),
              std::string::npos)
        << run.out;
}

// Under --strict the first error event ends the run with status 1, naming it; nothing after it
// runs. Without --strict the same run goes on to its end.
TEST(PlayerRun, StrictEndsTheRunAtTheFirstError) {
    testsupport::TempFolder folder;
    const struct {
        const char* name;
        const char* scenario;
    } cases[] = {
        {"a macro's error", "start\nmacro Bogus(1)\nmacro Bogus(2)\nscreenshot after.png\n"},
        // The card (panel 5) puts itself away after a second and runs its close macro.
        {"an error while time passes", "start\nmacro CP(hwndContext, 5, 0, 0, 1)\nmacro SP(hwndContext, 5, 10, `Bogus(1)')\n"
                                       "wait 60000\nmacro Bogus(2)\nscreenshot after.png\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool strict : {false, true}) {
            PlayerOptions options;
            options.strict = strict;
            options.scenario = folder.Write(std::string(c.name) + ".scn", c.scenario);
            options.out = folder / c.name / (strict ? "strict" : "lenient");
            RunResult run = RunWith(options);
            std::string events = ReadFile(options.out / "events.jsonl");
            EXPECT_EQ(run.status, strict ? 1 : 0) << run.err;
            EXPECT_EQ(fs::exists(options.out / "after.png"), !strict);
            EXPECT_EQ(events.find("Bogus(2)") != std::string::npos, !strict) << "nothing runs after the error";
            if (strict) {
                EXPECT_NE(run.err.find("korivan-player: --strict: the run stopped at its first error: "), std::string::npos)
                    << run.err;
            }
        }
    }
}

TEST(PlayerRun, TheDemoTourGivesTheSameFilesEveryTime) {
    testsupport::TempFolder folder;
    PlayerOptions first;
    first.out = folder / "first";
    PlayerOptions second;
    second.out = folder / "second";
    RunResult a = RunWith(first);
    RunResult b = RunWith(second);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_NE(a.out.find("screenshots and the event log in"), std::string::npos) << a.out;

    std::string events = ReadFile(first.out / "events.jsonl");
    EXPECT_FALSE(events.empty());
    EXPECT_EQ(events, ReadFile(second.out / "events.jsonl"));
    int shots = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(first.out)) {
        if (entry.path().extension() != ".png") continue;
        ++shots;
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(second.out / entry.path().filename())) << entry.path();
    }
    EXPECT_GE(shots, 3);
}

// A visitor of the demo meets no fault: nothing refused, and no box but the exit question the
// tour asks for (no low-memory warning, no picture that could not be shown).
TEST(PlayerRun, TheDemoTourShowsAVisitorNoFault) {
    testsupport::TempFolder folder;
    PlayerOptions options;
    options.out = folder / "out";
    RunResult run = RunWith(options);
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream events(ReadFile(options.out / "events.jsonl"));
    int boxes = 0;
    int filmOpens = 0;
    int windowedPlays = 0;
    int fullScreenPlays = 0;
    int shows = 0;
    std::string last;
    for (std::string line; std::getline(events, line); last = line) {
        EXPECT_EQ(line.find("\"ev\":\"error\""), std::string::npos) << line;
        if (line.find("\"element\":\"STARVALE.AVI\"") != std::string::npos) ++filmOpens;
        if (line.find("\"op\":\"create\"") != std::string::npos && line.find("\"template\":1033") != std::string::npos)
            ++shows;
        if (line.find("\"command\":\"MCI_PLAY\",") != std::string::npos) {
            windowedPlays += line.find("\"flags\":16777217") != std::string::npos ? 1 : 0;   // play in a window, notify
            fullScreenPlays += line.find("\"flags\":33554433") != std::string::npos ? 1 : 0;  // full screen, notify
        }
        if (line.find("\"ev\":\"msgbox\"") == std::string::npos) continue;
        ++boxes;
        EXPECT_NE(line.find("Do you wish to exit StarVALE Demo?"), std::string::npos) << line;
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_GE(filmOpens, 2) << "the film, in a window and on the whole screen";
    EXPECT_GE(windowedPlays, 1);
    EXPECT_GE(fullScreenPlays, 1);
    EXPECT_EQ(shows, 2) << "the night show and the guided tour";
    EXPECT_NE(last.find(HELD_NOTHING), std::string::npos) << "the title gave back all it took: " << last;
}

}  // namespace
}  // namespace player
