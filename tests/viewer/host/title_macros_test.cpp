// title_macros_test.cpp: a title's macros in a running viewer: a registered routine called with
// every argument kind, malformed macros refused and logged, topic jumps, MCICommand playing and
// stopping a sound of the title, and mmio reading a baggage file as "title+element".
#include <gtest/gtest.h>

#include <string>

#include "platform/api/mmsystem_mci.h"
#include "platform/api/mmsystem_mmio.h"
#include "platform/api/user_input.h"
#include "platform/mmsystem/headless_audio.h"
#include "platform/user/input_injection.h"
#include "tests/platform/mmsystem/media_builder.h"
#include "tests/viewer/host/viewer_fixture.h"

namespace testsupport {
namespace {

constexpr const char* TITLE_PATH = "C:\\TITLE\\TITLE.KVT";

class TitleMacrosTest : public ViewerMachine {
protected:
    void SetUp() override {
        Boot("routines");
        instance = StartTitle();
        ASSERT_NE(instance, nullptr);
    }

    LONG Run(const std::string& text, const char* window = nullptr) {
        return instance->RunMacro(text, window, viewer::MacroSource::Scenario);
    }

    viewer::ViewerInstance* instance = nullptr;
};

TEST_F(TitleMacrosTest, StartTopicCallsTheRoutineWithEveryArgumentKind) {
    // The start topic's entry macro ran as the title opened.
    ASSERT_EQ(g_library.allKindsCalls, 1);
    EXPECT_EQ(g_library.window, instance->TopicWindow());  // hwndContext, zero-extended to 32 bits
    EXPECT_EQ(g_library.shortValue, -2);                   // signed 16-bit
    EXPECT_EQ(g_library.word, 0xFFFF);                     // hex, unsigned 16-bit
    EXPECT_EQ(g_library.longValue, -100000);               // signed 32-bit
    EXPECT_EQ(g_library.farText, "C:\\SOUNDS\\A.WAV");     // "..." with escaped backslashes
    EXPECT_EQ(g_library.nearText, "D:\\PICS\\B.BMP");      // `...' likewise
    EXPECT_EQ(g_library.path, TITLE_PATH);                 // qchPath
    // Logged as the title's, with the routine's unsigned answer.
    EXPECT_NE(LastEvent("macro").find(R"(,"from":"title","result":65534)"), std::string::npos) << LastEvent("macro");
    EXPECT_TRUE(Events("error").empty()) << Events("error")[0];
}

TEST_F(TitleMacrosTest, ArgumentsConvertByThePrototype) {
    // -1 and 0xFFFF are the same 16 bits; 0xFFFFFFFF is -1 as a signed 32-bit value.
    EXPECT_EQ(Run(R"(AllKinds(0x12345678, 0xFFFF, -1, 0xFFFFFFFF, "\"q\"", `it\'s', ""))"), 0xFFFE);
    EXPECT_EQ(g_library.window, 0x12345678u);
    EXPECT_EQ(g_library.shortValue, -1);
    EXPECT_EQ(g_library.word, 0xFFFF);
    EXPECT_EQ(g_library.longValue, -1);
    EXPECT_EQ(g_library.farText, "\"q\"");
    EXPECT_EQ(g_library.nearText, "it's");
    // A routine answering a signed 16-bit value is sign-extended.
    g_library.counts = -6;
    EXPECT_EQ(Run("Count()"), -5);
}

TEST_F(TitleMacrosTest, MalformedMacrosAreRefusedLoggedAndRunNothing) {
    static const struct {
        const char* name;
        std::string text;
        const char* why;
    } refusals[] = {
        {"unknown routine", "Count(); Nowhere(1)", "unknown macro Nowhere"},
        {"too few arguments", "AllKinds(hwndContext, 1)", "takes 7 arguments, given 2"},
        {"too many arguments", "Count(1)", "takes 0 arguments, given 1"},
        {"unterminated double quote", "Count(); AllKinds(0, 0, 0, 0, \"abc, `', `')", "unterminated string"},
        {"unterminated backquote", "Count(); AllKinds(0, 0, 0, 0, `abc, \"\", \"\")", "unterminated string"},
        {"overlong text", "Count(\"" + std::string(5000, 'x') + "\")", "longer than"},
        {"number too wide for 16 bits", "AllKinds(0, 65536, 0, 0, `', `', `')", "argument 2"},
        {"string for a number", "AllKinds(`w', 0, 0, 0, `', `', `')", "argument 1"},
        {"number for a string", "AllKinds(0, 0, 0, 0, 7, `', `')", "argument 5"},
        {"unknown substitution", "AllKinds(hwndNowhere, 0, 0, 0, `', `', `')", "unknown name"},
        {"missing parenthesis", "Count", "expected '('"},
        {"bad prototype", "RegisterRoutine(`VWRTEST', `Count', `x=')", "bad result type"},
        {"unknown library", "RegisterRoutine(`NOSUCH', `Count', `i=')", "no library NOSUCH"},
        {"unknown export", "RegisterRoutine(`VWRTEST', `Missing', `i=')", "has no routine Missing"},
        {"unknown topic", "JumpId(`nowhere')", "no topic nowhere"},
        {"jump into another title", "JumpId(`OTHER.KVT', `second')", "not open"},
    };
    int counts = g_library.counts;
    int calls = g_library.allKindsCalls;
    VWR vwr = instance->Handle();
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.name);
        std::size_t mark = LogSize();
        // From the library (through VWRCOMMAND) and from a scenario alike.
        EXPECT_EQ(VWRCOMMAND(vwr, nullptr, row.text.c_str(), 0), 0);
        EXPECT_EQ(Run(row.text), 0);
        std::vector<std::string> errors = EventsSince(mark, "error");
        ASSERT_GE(errors.size(), 2u);
        EXPECT_NE(errors.back().find(row.why), std::string::npos) << errors.back();
        std::vector<std::string> macros = EventsSince(mark, "macro");
        ASSERT_EQ(macros.size(), 2u);
        EXPECT_NE(macros[0].find(R"("from":"library","result":null)"), std::string::npos) << macros[0];
        EXPECT_NE(macros[1].find(R"("from":"scenario","result":null)"), std::string::npos) << macros[1];
    }
    // Nothing before the refusal ran either: a text is refused whole.
    EXPECT_EQ(g_library.counts, counts);
    EXPECT_EQ(g_library.allKindsCalls, calls);
    EXPECT_TRUE(instance->IsRunning());
}

TEST_F(TitleMacrosTest, JumpRunsTheTopicsEntryMacros) {
    int counts = g_library.counts;
    EXPECT_EQ(Run("JumpId(`second')"), 1);
    EXPECT_EQ(instance->CurrentTopic(), "second");
    EXPECT_EQ(g_library.counts, counts + 2);
    EXPECT_EQ(Run("JumpId(qchPath, `INTRO')"), 1);
    EXPECT_EQ(g_library.allKindsCalls, 2);
    EXPECT_EQ(Run("JumpId(`title.kvt', `second')"), 1);
}

TEST_F(TitleMacrosTest, MacrosHandedBackByARoutineRunInsideIt) {
    int counts = g_library.counts;
    std::size_t mark = LogSize();
    EXPECT_EQ(Run("Hand(hwndContext, `Count()')"), counts + 1);
    std::vector<std::string> macros = EventsSince(mark, "macro");
    ASSERT_EQ(macros.size(), 2u);
    EXPECT_NE(macros[0].find(R"x("text":"Count()","from":"library")x"), std::string::npos) << macros[0];
    EXPECT_NE(macros[1].find(R"("from":"scenario")"), std::string::npos) << macros[1];
    // Each macro's line names its id; the inner one, written first, names the outer one it ran in.
    auto field = [](const std::string& line, const std::string& key) {
        std::size_t at = line.find("\"" + key + "\":");
        return at == std::string::npos ? -1LL : std::stoll(line.substr(at + key.size() + 3));
    };
    long long outer = field(macros[1], "id");
    long long inner = field(macros[0], "id");
    EXPECT_GT(outer, 0);
    EXPECT_GT(inner, outer) << "ids count up as macros start";
    EXPECT_EQ(field(macros[0], "in"), outer);
    EXPECT_EQ(field(macros[1], "in"), -1) << "nothing around the scenario's macro";
    std::size_t after = LogSize();
    Run("NoSuchRoutine()");
    std::vector<std::string> refused = EventsSince(after, "error");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(field(refused[0], "in"), field(EventsSince(after, "macro").at(0), "id")) << "the refusal names its macro";
}

// A bound key runs its macro in the main window, whichever of the instance's windows has the
// focus and only with its own shift state; the key is then not dispatched.
TEST_F(TitleMacrosTest, AcceleratorsRunTheirMacroOnTheirKey) {
    int counts = g_library.counts;
    EXPECT_EQ(Run("AddAccelerator(0x4B, 2, `Count()')"), 1);  // Ctrl+K
    EXPECT_EQ(Run("AA(0x71, 0, `Count(): Count()')"), 1);       // F2
    platform::user::InjectKey("k");
    platform::user::InjectKey("shift+k");
    host->RunFor(50);
    EXPECT_EQ(g_library.counts, counts) << "neither K nor Shift+K is bound";
    SetFocus(instance->TopicWindow());
    platform::user::InjectKey("ctrl+k");
    host->RunFor(50);
    EXPECT_EQ(g_library.counts, counts + 1);
    SetFocus(instance->MainWindow());
    platform::user::InjectKey("f2");
    host->RunFor(50);
    EXPECT_EQ(g_library.counts, counts + 3);
    std::vector<std::string> macros = EventsSince(0, "macro");
    EXPECT_NE(macros.back().find(R"("from":"title")"), std::string::npos) << macros.back();
    EXPECT_EQ(Run("AddAccelerator(0x4B, 2, `Count(): Count(): Count()')"), 1);
    platform::user::InjectKey("ctrl+k");
    host->RunFor(50);
    EXPECT_EQ(g_library.counts, counts + 6) << "bound again: the new macro in place of the old";
    std::size_t mark = LogSize();
    EXPECT_EQ(Run("AddAccelerator(0, 0, `Count()')"), 0);
    EXPECT_EQ(Run("AddAccelerator(0x4B, 8, `Count()')"), 0);
    EXPECT_EQ(EventsSince(mark, "error").size(), 2u);
}

TEST_F(TitleMacrosTest, TopicsJumpingToThemselvesAreStoppedNotOverflowed) {
    std::size_t mark = LogSize();
    EXPECT_EQ(Run("JumpId(`loop')"), 1);
    std::vector<std::string> errors = EventsSince(mark, "error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("too deeply"), std::string::npos) << errors[0];
    EXPECT_TRUE(instance->IsRunning());
}

TEST_F(TitleMacrosTest, MciCommandPlaysAndStopsASoundOfTheTitle) {
    WriteTitleFile("BAGGAGE/CHIME.WAV", WaveFile(1500));
    platform::mmsystem::HeadlessAudioSink& sink = *platform::mmsystem::HeadlessSink();

    // The library's own form of the request, handed back through VWRCOMMAND.
    VWR vwr = instance->Handle();
    EXPECT_EQ(VWRCOMMAND(vwr, nullptr, "MCICommand( hwndContext, qchPath,`CHIME.WAV',`play')", 0), 0);
    EXPECT_NE(LastEvent("mcistring").find(R"("media":"CHIME.WAV","command":"play","result":0)"), std::string::npos);
    std::string open = Events("mci").front();
    EXPECT_NE(open.find(R"("command":"MCI_OPEN")"), std::string::npos) << open;
    EXPECT_NE(open.find(R"("element":"C:\\TITLE\\BAGGAGE\\CHIME.WAV")"), std::string::npos) << open;
    EXPECT_NE(LastEvent("mci").find(R"("command":"MCI_PLAY")"), std::string::npos);
    EXPECT_EQ(sink.PlayingCount(), 1u);

    host->RunFor(500);
    EXPECT_EQ(Run("MCICommand(hwndContext, qchPath, `chime.wav', `stop')"), 0);
    EXPECT_NE(LastEvent("mci").find(R"("command":"MCI_STOP")"), std::string::npos);
    EXPECT_EQ(sink.PlayingCount(), 0u);

    // Played again: the same device, from the start, to its whole length.
    std::size_t opens = 0;
    for (const std::string& line : Events("mci")) opens += line.find("MCI_OPEN") != std::string::npos;
    EXPECT_EQ(Run("MCICommand(hwndContext, qchPath, `CHIME.WAV', `play')"), 0);
    std::size_t reopens = 0;
    for (const std::string& line : Events("mci")) reopens += line.find("MCI_OPEN") != std::string::npos;
    EXPECT_EQ(reopens, opens);
    EXPECT_EQ(sink.PlayingCount(), 1u);
    host->RunFor(1600);
    EXPECT_EQ(sink.PlayingCount(), 0u);

    // The instance's end closes what it opened.
    instance->Close();
    EXPECT_NE(LastEvent("mci").find(R"("command":"MCI_CLOSE")"), std::string::npos);
}

TEST_F(TitleMacrosTest, MciCommandReportsWhatMciRefuses) {
    // A missing file: MCI's own error code is the answer; nothing stays open.
    LONG missing = Run("MCICommand(hwndContext, qchPath, `GONE.WAV', `play')");
    EXPECT_EQ(missing, static_cast<LONG>(MCIERR_FILE_NOT_FOUND));
    EXPECT_EQ(Run("MCICommand(hwndContext, qchPath, `CHIME.WAV', `rewind')"),
              static_cast<LONG>(MCIERR_UNRECOGNIZED_COMMAND));
    // Stopping what never played, as the library does before its first sound, is no error.
    EXPECT_EQ(Run("MCICommand( hwndContext, qchPath, `', `stop' )"), 0);
    EXPECT_NE(LastEvent("macro").find(R"("result":0)"), std::string::npos);
}

TEST_F(TitleMacrosTest, MmioReadsABaggageFileAsTitlePlusElement) {
    static const struct {
        const char* name;
        const char* compound;
        bool found;
    } names[] = {
        {"the title's full path", "C:\\TITLE\\TITLE.KVT+NOTES.TXT", true},
        {"any case, forward slashes", "c:/title/title.kvt+notes.txt", true},
        {"the title file's name alone", "TITLE.KVT+NOTES.TXT", true},
        {"a title not open", "C:\\OTHER\\TITLE.KVT+NOTES.TXT", false},
        {"a missing element", "C:\\TITLE\\TITLE.KVT+NONE.TXT", false},
        {"an element leaving the baggage", "C:\\TITLE\\TITLE.KVT+..\\TITLE.KVT", false},
        {"an element with a drive", "C:\\TITLE\\TITLE.KVT+C:TITLE.KVT", false},
    };
    for (const auto& row : names) {
        SCOPED_TRACE(row.name);
        std::string name = row.compound;
        HMMIO file = mmioOpen(name.data(), nullptr, MMIO_READ);
        ASSERT_EQ(file != 0, row.found);
        if (file == 0) continue;
        char text[64] = {};
        LONG size = mmioSeek(file, 0, SEEK_END);
        EXPECT_EQ(mmioSeek(file, 0, SEEK_SET), 0);
        ASSERT_EQ(mmioRead(file, text, size), size);
        EXPECT_EQ(std::string(text, static_cast<std::size_t>(size)), "Baggage text read through the title.\r\n");
        EXPECT_EQ(mmioClose(file, 0), 0u);
    }
    // Once the instance has ended its title is not open any more.
    instance->Close();
    std::string name = "C:\\TITLE\\TITLE.KVT+NOTES.TXT";
    EXPECT_EQ(mmioOpen(name.data(), nullptr, MMIO_READ), 0);
}

}  // namespace
}  // namespace testsupport
