// viewer_instance_test.cpp: a viewer instance as a library sees it: its windows, the calls it
// answers (VWRFROMHINST, HWNDFROMVWR, VWRCOMMAND), loading the library (start-up once, the DLL
// messages in order), a second instance refused and ended, and the instance ending.
#include <gtest/gtest.h>

#include <string>

#include "platform/api/user_styles.h"
#include "platform/api/user_geometry.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/module_table.h"
#include "tests/viewer/host/viewer_fixture.h"
#include "viewer/host/viewer_windows.h"

namespace testsupport {
namespace {

class ViewerInstanceTest : public ViewerMachine {
protected:
    void SetUp() override { Boot("routines"); }
};

std::string TextOf(HWND hwnd) {
    char text[128] = {};
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassName(hwnd, name, sizeof name);
    return name;
}

TEST_F(ViewerInstanceTest, MainWindowHasItsOwnClassCaptionFrameAndTopicWindow) {
    viewer::ViewerInstance* instance = StartTitle();
    ASSERT_NE(instance, nullptr);
    HWND main = instance->MainWindow();
    ASSERT_TRUE(IsWindow(main));
    EXPECT_EQ(ClassOf(main), viewer::MAIN_WINDOW_CLASS);
    EXPECT_EQ(TextOf(main), "Routine Test Title");
    DWORD style = static_cast<DWORD>(GetWindowLong(main, GWL_STYLE));
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(style & WS_THICKFRAME, 0u);
    EXPECT_NE(style & WS_MAXIMIZEBOX, 0u);
    EXPECT_TRUE(IsWindowVisible(main));

    // Every window of the instance carries its instance handle, which is none of the library's.
    EXPECT_EQ(GetWindowWord(main, GWW_HINSTANCE), instance->Instance());
    HWND topic = instance->TopicWindow();
    EXPECT_EQ(GetParent(topic), main);
    EXPECT_EQ(GetWindowWord(topic, GWW_HINSTANCE), instance->Instance());
    RECT client{}, topicRect{};
    GetClientRect(main, &client);
    GetClientRect(topic, &topicRect);
    EXPECT_EQ(topicRect.right, client.right);
    EXPECT_EQ(topicRect.bottom, client.bottom);
    EXPECT_NE(instance->Instance(), g_library.startupInstance);
}

TEST_F(ViewerInstanceTest, AnswersTheLibrarysThreeCalls) {
    viewer::ViewerInstance* instance = StartTitle();
    ASSERT_NE(instance, nullptr);
    VWR vwr = VWRFROMHINST(GetWindowWord(instance->TopicWindow(), GWW_HINSTANCE));
    EXPECT_EQ(vwr, instance->Handle());
    EXPECT_EQ(HWNDFROMVWR(vwr), instance->MainWindow());
    // A macro handed back answers its last call's result (Count answers its count).
    int before = g_library.counts;
    EXPECT_EQ(VWRCOMMAND(vwr, nullptr, "Count(); Count()", 0), before + 2);
    EXPECT_NE(LastEvent("macro").find(R"x("text":"Count(); Count()","from":"library","result":)x" +
                                      std::to_string(before + 2)),
              std::string::npos);

    // Handles that are not a viewer's answer 0; a macro with flags is refused unrun.
    EXPECT_EQ(VWRFROMHINST(g_library.startupInstance), 0);
    EXPECT_EQ(VWRFROMHINST(0), 0);
    EXPECT_EQ(HWNDFROMVWR(0), 0);
    std::size_t mark = LogSize();
    EXPECT_EQ(VWRCOMMAND(vwr, nullptr, "Count()", 1), 0);
    EXPECT_EQ(VWRCOMMAND(vwr + 50, nullptr, "Count()", 0), 0);
    EXPECT_EQ(VWRCOMMAND(vwr, nullptr, nullptr, 0), 0);
    EXPECT_EQ(g_library.counts, before + 2);
    EXPECT_EQ(EventsSince(mark, "error").size(), 3u);
}

TEST_F(ViewerInstanceTest, LoadsTheLibraryAsTheViewerDoes) {
    viewer::ViewerInstance* instance = StartTitle();
    ASSERT_NE(instance, nullptr);
    // Three registrations (one naming the file "vwrtest.dll"), one library, started once.
    EXPECT_EQ(g_library.startups, 1);
    ASSERT_EQ(instance->Extensions().size(), 1u);
    EXPECT_EQ(MessagesSeen(), (std::vector<UINT>{DW_WHATMSG, DW_INIT}));
    const auto& init = g_library.messages[1];
    EXPECT_EQ(LOWORD(static_cast<DWORD>(init.lParam1)), instance->Instance());
    EXPECT_EQ(init.mainWindow, instance->MainWindow());
    EXPECT_TRUE(init.mainWindowExists);
    EXPECT_EQ(init.task, instance->Task());

    // Closing: the main window goes first, then the library hears DW_TERM for the instance.
    instance->Close();
    EXPECT_FALSE(instance->IsRunning());
    EXPECT_EQ(MessagesSeen(), (std::vector<UINT>{DW_WHATMSG, DW_INIT, DW_TERM}));
    EXPECT_EQ(LOWORD(static_cast<DWORD>(g_library.messages[2].lParam1)), instance->Instance());
    EXPECT_FALSE(g_library.messages[2].mainWindowExists);
    EXPECT_EQ(VWRFROMHINST(instance->Instance()), 0);

    // The process's end frees the library after its exit procedure.
    HMODULE module = instance->Extensions()[0].module;
    host.reset();
    EXPECT_EQ(g_library.exits, 1);
    EXPECT_EQ(platform::kernel::Kernel().Modules().Find(module), nullptr);
}

TEST_F(ViewerInstanceTest, SecondInstanceLoadsTheLibraryAgainAndEndsOnItsQuitRequest) {
    viewer::ViewerInstance* first = StartTitle();
    ASSERT_NE(first, nullptr);
    viewer::ViewerInstance* second = StartTitle();
    ASSERT_NE(second, nullptr);

    // The same library, not started again, told of the second instance in that instance's task.
    EXPECT_EQ(g_library.startups, 1);
    EXPECT_EQ(MessagesSeen(), (std::vector<UINT>{DW_WHATMSG, DW_INIT, DW_WHATMSG, DW_INIT, DW_TERM}));
    const auto& init = g_library.messages[3];
    EXPECT_EQ(LOWORD(static_cast<DWORD>(init.lParam1)), second->Instance());
    EXPECT_NE(second->Task(), first->Task());
    EXPECT_EQ(init.task, second->Task());

    // The refusal's WM_QUIT reached the second task, which ended; the first runs on.
    EXPECT_NE(LastEvent("quit").find("\"task\":" + std::to_string(second->Task())), std::string::npos);
    EXPECT_FALSE(second->IsRunning());
    EXPECT_FALSE(IsWindow(second->MainWindow()));
    EXPECT_TRUE(first->IsRunning());
    EXPECT_EQ(host->RunningCount(), 1u);
    EXPECT_EQ(g_library.attached, first->Instance());
}

TEST_F(ViewerInstanceTest, QuitPostedToASecondInstanceLaterEndsItInTheLoop) {
    viewer::ViewerInstance* first = StartTitle();
    g_library.attached = 0;  // let the second attach as well
    viewer::ViewerInstance* second = StartTitle();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->IsRunning());
    PostAppMessage(second->Task(), WM_QUIT, 0, 0);
    host->RunFor(10);
    EXPECT_FALSE(second->IsRunning());
    EXPECT_TRUE(first->IsRunning());
}

TEST_F(ViewerInstanceTest, ExitClosesTheInstanceThroughItsMainWindow) {
    viewer::ViewerInstance* instance = StartTitle();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->RunMacro("Exit()", nullptr, viewer::MacroSource::Scenario), 1);
    // Posted, so that a library procedure running the macro returns first.
    EXPECT_TRUE(instance->IsRunning());
    host->RunFor(10);
    EXPECT_FALSE(instance->IsRunning());
    EXPECT_EQ(MessagesSeen().back(), DW_TERM);
}

TEST_F(ViewerInstanceTest, SecondaryWindowsAreNamedPlacedAndRunMacros) {
    viewer::ViewerInstance* instance = StartTitle();
    ASSERT_NE(instance, nullptr);
    // The title's definition: its caption, position and size.
    HWND topic = instance->OpenSecondary("NOTES", nullptr);
    ASSERT_NE(topic, 0);
    HWND frame = GetParent(topic);
    EXPECT_EQ(ClassOf(frame), viewer::SECONDARY_WINDOW_CLASS);
    EXPECT_EQ(TextOf(frame), "Notes");
    // Unowned: a library climbing GetParent from it stops at the secondary window.
    EXPECT_EQ(GetWindow(frame, GW_OWNER), 0);
    EXPECT_EQ(GetParent(frame), 0);
    RECT rect{};
    GetWindowRect(frame, &rect);
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(rect.bottom - rect.top, 200);

    // A macro run in the window gets its topic window as hwndContext.
    instance->RunMacro(R"(AllKinds(hwndContext, 0, 0, 0, "", "", ""))", "notes", viewer::MacroSource::Scenario);
    EXPECT_EQ(g_library.window, topic);
    EXPECT_NE(LastEvent("macro").find(R"("from":"scenario","result":65534)"), std::string::npos);
    // A topic shown in it runs its entry macros there too.
    g_library.window = 0;
    instance->RunMacro("JumpId(`intro')", "notes", viewer::MacroSource::Scenario);
    EXPECT_EQ(g_library.window, topic);

    // Opening it again with a placement moves the same window; an undefined one needs a placement.
    viewer::WindowPlacement at{100, 120, 200, 150};
    EXPECT_EQ(instance->OpenSecondary("notes", &at), topic);
    GetWindowRect(frame, &rect);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.bottom - rect.top, 150);
    EXPECT_EQ(instance->OpenSecondary("nowhere", nullptr), 0);
    EXPECT_NE(instance->OpenSecondary("extra", &at), 0);

    // A window that does not exist runs nothing.
    std::size_t mark = LogSize();
    EXPECT_EQ(instance->RunMacro("Count()", "closed", viewer::MacroSource::Scenario), 0);
    EXPECT_EQ(EventsSince(mark, "error").size(), 1u);

    // They close with the main window all the same.
    instance->Close();
    EXPECT_FALSE(IsWindow(frame));
}

WORD FailingStartup(HINSTANCE, WORD, WORD, LPCSTR) {
    ++g_library.startups;
    return 0;
}

TEST_F(ViewerInstanceTest, LibraryWhoseStartupFailsIsNotKept) {
    static const platform::kernel::ExportEntry exports[] = {
        {"Count", platform::kernel::AsFarProc(&vwrtest::Count)},
    };
    viewer::RegisterBuiltinExtension(
        viewer::BuiltinExtension{{"VWRFAIL", exports, std::size(exports), nullptr, 0}, &FailingStartup});
    viewer::ViewerInstance* instance = StartTitle();
    ASSERT_NE(instance, nullptr);
    int startups = g_library.startups;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(instance->RunMacro("RegisterRoutine(`VWRFAIL', `Count', `i=')", nullptr,
                                     viewer::MacroSource::Scenario),
                  0);
        EXPECT_NE(LastEvent("error").find("VWRFAIL: its start-up routine failed"), std::string::npos);
        // Tried afresh each time, and never left loaded or told of the instance.
        EXPECT_EQ(g_library.startups, startups + attempt);
        EXPECT_EQ(platform::kernel::Kernel().Modules().FindByName("VWRFAIL"), 0);
        EXPECT_EQ(instance->Extensions().size(), 1u);
    }
}

TEST_F(ViewerInstanceTest, TitleThatCannotBeReadStartsNothing) {
    std::string error;
    EXPECT_EQ(host->Start("C:\\NOWHERE", error), nullptr);
    EXPECT_NE(error.find("cannot open the title file"), std::string::npos) << error;
    EXPECT_NE(LastEvent("error").find("TITLE.KVT"), std::string::npos);
    EXPECT_EQ(host->RunningCount(), 0u);
}

class MalformedTitleTest : public ViewerMachine {
protected:
    void SetUp() override { Boot("malformed"); }
};

TEST_F(MalformedTitleTest, IsRefusedWholeWithItsLine) {
    std::string error;
    EXPECT_EQ(host->Start(TITLE_FOLDER, error), nullptr);
    EXPECT_NE(error.find("C:\\TITLE\\TITLE.KVT:5: bad macro"), std::string::npos) << error;
    EXPECT_EQ(g_library.startups, 0);
    EXPECT_EQ(host->RunningCount(), 0u);
}

}  // namespace
}  // namespace testsupport
