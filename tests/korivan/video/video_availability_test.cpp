// video_availability_test.cpp: VOK and SMC as a title calls them: video plays only where both MCI
// video device types open and the display shows 256 colours or more; the refusals and their texts,
// shown only when asked to tell; each probe once per library load; the configuration word's table.
#include <gtest/gtest.h>

#include "korivan/video/mci_config.h"
#include "korivan/video/video_availability.h"
#include "tests/korivan/event_fields.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

// Checks when video is refused and how the configuration word changes. A test boots a machine with
// a chosen display and MPEG setting, marks the log, runs macros as a title would, and compares the
// answers with the boxes and MCI opens logged since the mark. The library keeps its probe results
// while it is loaded, so a test that needs a fresh probe reboots first. The last two tests turn to
// the settings kept for each instance.
constexpr UINT STOP_BOX = 0x1010;  // MB_SYSTEMMODAL | MB_ICONSTOP
const char* const NOT_INSTALLED =
    "Vellum & Quill StarVALE Demo Video has not been installed correctly.  Please run the setup program again.";
const char* const NEEDS_256_COLOURS = "Vellum & Quill StarVALE Demo requires at least a 256 color display to play video.";

class VideoAvailabilityTest : public LibraryFixture {
protected:
    // Drops the host and then the machine before booting again, so the library is loaded anew and
    // holds no probe answers from before.
    void Reboot(MachineSettings settings) {
        m_host.reset();
        m_machine.reset();
        Boot(settings);
    }
    std::vector<std::string> Boxes(std::size_t from) const { return LogLinesSince(from, "\"ev\":\"msgbox\""); }
    std::vector<std::string> Opens(std::size_t from) const { return LogLinesSince(from, "\"command\":\"MCI_OPEN\""); }
};

TEST_F(VideoAvailabilityTest, VideoPlaysWhereBothDeviceTypesOpenOnTwoHundredAndFiftySixColoursOrMore) {
    struct Case {
        platform::DisplayMode display;
        bool mpeg;
        LONG answer;
        const char* refusal;
    };
    const Case cases[] = {
        {platform::DisplayMode::Palette256, true, 1, nullptr},
        {platform::DisplayMode::TrueColor, true, 1, nullptr},
        {platform::DisplayMode::Colors16, true, 0, NEEDS_256_COLOURS},
        {platform::DisplayMode::Palette256, false, 0, NOT_INSTALLED},  // "AVIVIDEO" opens, "MCIMPEG" does not
        {platform::DisplayMode::Colors16, false, 0, NOT_INSTALLED},    // the devices are asked first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.display) * 10 + c.mpeg);
        MachineSettings settings;
        settings.display = c.display;
        settings.mpegVideo = c.mpeg;
        Reboot(settings);
        // The mark stays put for both calls, so the single box counted after the second call also
        // shows that the first stayed quiet.
        std::size_t mark = LogSize();
        EXPECT_EQ(Macro("VOK(hwndContext, 0)"), c.answer);
        EXPECT_TRUE(Boxes(mark).empty()) << "not asked to tell";
        EXPECT_EQ(Macro("KRVVIDEOOK(hwndContext, 1)"), c.answer);
        std::vector<std::string> boxes = Boxes(mark);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(EventString(boxes[0], "text"), c.refusal);
        EXPECT_EQ(EventString(boxes[0], "caption"), "Vellum & Quill StarVALE Demo");
        EXPECT_EQ(EventInt(boxes[0], "style"), STOP_BOX);
    }
}

TEST_F(VideoAvailabilityTest, TheDeviceProbeRunsOncePerLoadAndItsAnswerIsKept) {
    MachineSettings settings;
    settings.mpegVideo = false;
    Reboot(settings);
    std::size_t mark = LogSize();
    EXPECT_EQ(Macro("VOK(hwndContext, 0)"), 0);
    std::vector<std::string> opens = Opens(mark);
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(EventString(opens[0], "type"), "AVIVIDEO");
    EXPECT_EQ(EventString(opens[1], "type"), "MCIMPEG");
    // MCIMPEG did not open, so one close for two opens is right.
    EXPECT_EQ(LogLinesSince(mark, "\"command\":\"MCI_CLOSE\"").size(), 1u) << "the device that opened is closed again";

    mark = LogSize();
    EXPECT_EQ(Macro("VOK(hwndContext, 1)"), 0);
    EXPECT_TRUE(Opens(mark).empty()) << "a failed probe is remembered";
    EXPECT_EQ(Boxes(mark).size(), 1u) << "and told again";
    EXPECT_EQ(Macro("VOK(hwndContext, 1)"), 0);
    // The mark has not moved since the call before, so two boxes mean one for each call.
    EXPECT_EQ(Boxes(mark).size(), 2u);
}

TEST_F(VideoAvailabilityTest, AWindowOfZeroAnswersZeroAndLeavesTheDisplayTestForLater) {
    MachineSettings settings;
    settings.display = platform::DisplayMode::Colors16;
    Reboot(settings);
    std::size_t mark = LogSize();
    // The second argument asks for a box, yet a zero window gets none, and displayProbeDone still
    // at 0 shows that the display test was not used up.
    EXPECT_EQ(Macro("VOK(0, 1)"), 0);
    EXPECT_TRUE(Boxes(mark).empty());
    EXPECT_EQ(Library().displayProbeDone, 0);
    EXPECT_EQ(Macro("VOK(hwndContext, 1)"), 0);
    ASSERT_EQ(Boxes(mark).size(), 1u);
    EXPECT_EQ(EventString(Boxes(mark)[0], "text"), NEEDS_256_COLOURS);
}

TEST_F(VideoAvailabilityTest, SmcChangesTheConfigurationWordByType) {
    // Type 2 flips the sound bit: the word goes from 0x001A to 0x0012, and the exclusive or undoes
    // that to recover the starting value.
    ASSERT_EQ(Macro("SMC(hwndContext, 2)") ^ CFG_SOUND, 0x001A) << "the word at attach";
    // Type 1 sets sound again, so the first row below starts from 0x001A.
    Macro("SMC(hwndContext, 1)");
    struct Step {
        const char* macro;
        LONG answer;
    };
    // Each row starts from the word the row before left, so their order matters. Type 5 flips
    // 0x0002 and 0x0004 together: 0x001A gives 0x001C, and 0x001E gives 0x0018. Type 4 sets
    // 0x0004, type 3 sets 0x0002, and type 0 clears 0x0008.
    const Step steps[] = {
        {"SMC(hwndContext, 5)", 0x001C},          {"SMC(hwndContext, 5)", 0x001A},
        {"KRVSETMCICONFIG(hwndContext, 4)", 0x001E}, {"SMC(hwndContext, 0)", 0x0016},
        {"SMC(hwndContext, 3)", 0x0016},          {"SMC(hwndContext, 2)", 0x001E},
        {"SMC(hwndContext, 5)", 0x0018},          {"SMC(hwndContext, 3)", 0x001A},
        {"SMC(hwndContext, 0)", 0x0012},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.macro);
        EXPECT_EQ(Macro(step.macro), step.answer);
        EXPECT_EQ(InstanceSlot().mciConfigFlags, step.answer);
    }
    EXPECT_EQ(Macro("SMC(hwndContext, 6)"), static_cast<LONG>(ViewerInstanceHandle())) << "type 6: the instance";
    EXPECT_EQ(InstanceSlot().mciConfigFlags, 0x0012);

    // A word with bits set outside the table: flipping 0x0006 in 0xFF3A gives 0xFF3C and touches
    // nothing else.
    InstanceSlot().mciConfigFlags = 0xFF3A;
    EXPECT_EQ(Macro("SMC(hwndContext, 5)"), 0xFF3C) << "the high byte and the choice bits are kept";
}

TEST_F(VideoAvailabilityTest, AnInstanceThatIsNotAttachedHasTheDefaults) {
    HINSTANCE other = 0x4321;
    EXPECT_EQ(GetMciConfig(other), 0x001A);
    EXPECT_EQ(SetMciConfig(other, 0x0012), CONFIG_NOT_ATTACHED);
    EXPECT_EQ(GetVideoPanelWindow(other), 0);
    // The set for an unattached instance is dropped; the next two checks make sure it did not land
    // in the viewer's own slot instead.
    SetVideoPanelWindow(other, Main());
    EXPECT_EQ(GetVideoPanelWindow(ViewerInstanceHandle()), 0);
    EXPECT_EQ(GetMciConfig(ViewerInstanceHandle()), 0x001A);
}

}  // namespace
}  // namespace korivantest
