// message_box_window_test.cpp: message boxes a person answers. The box's loop holds the caller,
// so each test gives the person's input from an alarm while the box is up: a click on a button,
// keys; and checks the answer, the event, the modality, and what the screen shows meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/screen_access.h"
#include "platform/user/input_injection.h"
#include "platform/user/message_box.h"
#include "platform/user/message_box_window.h"
#include "tests/platform/user/user_fixture.h"

namespace user_test {
namespace {

using platform::user::InjectClick;
using platform::user::InjectKey;
using platform::user::ShownMessageBox;

platform::MachineConfig PersonAtTheMachine() {
    platform::MachineConfig config;
    config.interactiveMessageBoxes = true;
    return config;
}

POINT CentreOf(HWND hwnd) {
    RECT r = WindowRectOf(hwnd);
    return POINT{static_cast<INT>((r.left + r.right) / 2), static_cast<INT>((r.top + r.bottom) / 2)};
}

RECT Shrunk(RECT r, int by) {
    InflateRect(&r, -by, -by);
    return r;
}

// The pixels of `colour` in the screen rectangle.
int CountColour(const RECT& r, COLORREF colour) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) count += platform::gdi::ScreenPixelRgb(x, y) == colour ? 1 : 0;
    }
    return count;
}

std::string MsgboxEvent(HWND owner, const char* caption, const char* text, UINT style, const char* answer) {
    return Expected(platform::Event("msgbox")
                        .Int("owner", owner)
                        .Str("caption", caption)
                        .Str("text", text)
                        .Int("style", style)
                        .Str("answer", answer));
}

class MessageBoxWindowTest : public UserTest {
protected:
    MessageBoxWindowTest() : UserTest(PersonAtTheMachine()) {}

    // Runs `person` with the box on the screen, once it has been up for a moment.
    static void WhenTheBoxIsUp(std::function<void(HWND box)> person) {
        platform::Sys().Alarms().At(Now() + 50, [person] {
            HWND box = ShownMessageBox();
            ASSERT_NE(box, 0) << "no message box is up";
            person(box);
        });
    }

    HWND Owner() { return Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{40, 40, 600, 440}); }
};

TEST_F(MessageBoxWindowTest, AClickOnNoAnswersNoWithTheOwnerDisabledMeanwhile) {
    HWND owner = Owner();
    SetActiveWindow(owner);
    platform::user::RunUntilIdle();
    bool ownerEnabledMeanwhile = true;
    WhenTheBoxIsUp([&](HWND box) {
        ownerEnabledMeanwhile = IsWindowEnabled(owner) != FALSE;
        EXPECT_TRUE(IsWindowVisible(box));
        EXPECT_EQ(GetParent(box), owner);
        EXPECT_EQ(GetActiveWindow(), box);
        EXPECT_EQ(GetFocus(), GetDlgItem(box, IDYES));  // the default button
        EXPECT_NE(GetWindowLong(box, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
        char caption[32] = {};
        GetWindowText(box, caption, sizeof caption);
        EXPECT_STREQ(caption, "StarVALE");
        // Centred on the owner.
        POINT centre = CentreOf(box);
        EXPECT_NEAR(centre.x, 320, 1);
        EXPECT_NEAR(centre.y, 240, 1);
        ASSERT_NE(GetDlgItem(box, IDNO), 0);
        POINT no = CentreOf(GetDlgItem(box, IDNO));
        InjectClick(no.x, no.y);
    });

    EXPECT_EQ(MessageBox(owner, "Do you wish to exit?", "StarVALE", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(ShownMessageBox(), 0);
    EXPECT_EQ(GetActiveWindow(), owner);
    const std::vector<std::string> boxes = Events("msgbox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], MsgboxEvent(owner, "StarVALE", "Do you wish to exit?", MB_YESNO | MB_ICONQUESTION, "no"));
}

TEST_F(MessageBoxWindowTest, TheDefaultButtonHasTheThickBorderAndAPressedButtonSinks) {
    using platform::gdi::ScreenPixelRgb;
    HWND owner = Owner();
    COLORREF yesInner = 0, noInner = 0, noCornerRaised = 0, noCornerPressed = 0;
    WhenTheBoxIsUp([&](HWND box) {
        RECT yes = WindowRectOf(GetDlgItem(box, IDYES)), no = WindowRectOf(GetDlgItem(box, IDNO));
        yesInner = ScreenPixelRgb(yes.left + 1, (yes.top + yes.bottom) / 2);
        noInner = ScreenPixelRgb(no.left + 1, (no.top + no.bottom) / 2);
        noCornerRaised = ScreenPixelRgb(no.left + 1, no.top + 1);
        platform::user::InjectButtonDown(no.left + 10, no.top + 10);
        platform::Sys().Alarms().At(Now() + 50, [&, no] {
            noCornerPressed = ScreenPixelRgb(no.left + 1, no.top + 1);
            platform::user::InjectButtonUp(no.left + 10, no.top + 10);
        });
    });
    EXPECT_EQ(MessageBox(owner, "Play the tour?", "Tour", MB_YESNO), IDNO);
    EXPECT_EQ(yesInner, GetSysColor(COLOR_WINDOWFRAME));    // two pixels of border
    EXPECT_EQ(noInner, GetSysColor(COLOR_BTNHIGHLIGHT));    // one, then the raised face's light
    EXPECT_EQ(noCornerRaised, GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(noCornerPressed, GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(MessageBoxWindowTest, AMouseCaptureHeldWhenTheBoxComesUpIsCancelled) {
    HWND owner = Owner();
    HWND canvas = Make(WS_CHILD | WS_VISIBLE, RECT{20, 20, 200, 120}, owner, 9);
    hook = [](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_LBUTTONDOWN) SetCapture(s.hwnd);
        return std::nullopt;
    };
    POINT inside = CentreOf(canvas);
    platform::user::InjectButtonDown(inside.x, inside.y);
    platform::user::RunUntilIdle();
    ASSERT_EQ(GetCapture(), canvas);
    HWND captureMeanwhile = canvas;
    WhenTheBoxIsUp([&](HWND box) {
        captureMeanwhile = GetCapture();
        POINT ok = CentreOf(GetDlgItem(box, IDOK));
        InjectClick(ok.x, ok.y);
    });
    seen.clear();
    EXPECT_EQ(MessageBox(owner, "text", "caption", MB_OKCANCEL | MB_DEFBUTTON2), IDOK);
    EXPECT_EQ(captureMeanwhile, 0);
    EXPECT_EQ(Of(WM_CANCELMODE, canvas).size(), 1u);
    EXPECT_TRUE(Of(WM_LBUTTONDOWN, canvas).empty());
}

TEST_F(MessageBoxWindowTest, KeysAnswerAsInWindows) {
    static const struct {
        const char* name;
        UINT style;
        std::vector<const char*> keys;
        int answer;
    } cases[] = {
        {"Enter: the default button", MB_YESNO | MB_DEFBUTTON2, {"enter"}, IDNO},
        {"Escape: Cancel", MB_OKCANCEL, {"escape"}, IDCANCEL},
        {"Escape in an OK box: OK", MB_OK, {"escape"}, IDOK},
        {"Escape without Cancel does nothing", MB_YESNO, {"escape", "enter"}, IDYES},
        {"Tab moves to the next button", MB_YESNOCANCEL, {"tab", "enter"}, IDNO},
        {"Shift+Tab goes round to the last", MB_ABORTRETRYIGNORE, {"shift+tab", "enter"}, IDIGNORE},
        {"an arrow moves too", MB_RETRYCANCEL, {"right", "enter"}, IDCANCEL},
        {"Space presses the focused button", MB_OKCANCEL | MB_DEFBUTTON2, {"space"}, IDCANCEL},
        {"Alt+F4 closes as Cancel", MB_RETRYCANCEL, {"alt+f4"}, IDCANCEL},
    };
    HWND owner = Owner();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        WhenTheBoxIsUp([&](HWND) {
            for (const char* key : row.keys) InjectKey(key);
        });
        EXPECT_EQ(MessageBox(owner, "Press a key", "Keys", row.style), row.answer);
        EXPECT_EQ(ShownMessageBox(), 0);
        EXPECT_TRUE(IsWindowEnabled(owner));
    }
}

TEST_F(MessageBoxWindowTest, ATaskModalBoxDisablesTheTasksWindowsAndEnablesOnlyThoseAgain) {
    HWND first = Owner();
    HWND second = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{10, 10, 200, 150});
    HWND alreadyDisabled = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_DISABLED, RECT{400, 10, 600, 150});
    platform::user::RunUntilIdle();
    std::vector<bool> enabledMeanwhile;
    WhenTheBoxIsUp([&](HWND box) {
        for (HWND h : {first, second, box}) enabledMeanwhile.push_back(IsWindowEnabled(h) != FALSE);
        // A click on a disabled window reaches nobody; the box stays up.
        seen.clear();
        InjectClick(20, 100);
        platform::Sys().Alarms().At(Now() + 50, [] { InjectKey("enter"); });
    });

    EXPECT_EQ(MessageBox(0, "Insert the disc.", "Setup", MB_OKCANCEL | MB_TASKMODAL), IDOK);
    EXPECT_EQ(enabledMeanwhile, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Of(WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(IsWindowEnabled(first));
    EXPECT_TRUE(IsWindowEnabled(second));
    EXPECT_FALSE(IsWindowEnabled(alreadyDisabled));
}

TEST_F(MessageBoxWindowTest, AChildOwnerDisablesItsTopLevelWindow) {
    HWND top = Owner();
    HWND child = Make(WS_CHILD | WS_VISIBLE, RECT{10, 10, 100, 60}, top, 7);
    bool topEnabledMeanwhile = true;
    HWND boxOwner = 0;
    WhenTheBoxIsUp([&](HWND box) {
        topEnabledMeanwhile = IsWindowEnabled(top) != FALSE;
        boxOwner = GetParent(box);
        InjectKey("enter");
    });
    EXPECT_EQ(MessageBox(child, "text", "caption", MB_OK), IDOK);
    EXPECT_FALSE(topEnabledMeanwhile);
    EXPECT_EQ(boxOwner, top);
    EXPECT_TRUE(IsWindowEnabled(top));
    EXPECT_EQ(Events("msgbox")[0], MsgboxEvent(child, "caption", "text", MB_OK, "ok"));
}

TEST_F(MessageBoxWindowTest, AQuitRequestIsPutBackAndTheBoxTakesItsDefaultButton) {
    HWND owner = Owner();
    WhenTheBoxIsUp([](HWND) { PostQuitMessage(3); });
    EXPECT_EQ(MessageBox(owner, "Save changes?", nullptr, MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
    EXPECT_TRUE(IsWindowEnabled(owner));
    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_EQ(Events("msgbox")[0], MsgboxEvent(owner, "Error", "Save changes?", MB_YESNOCANCEL | MB_DEFBUTTON2, "no"));
}

TEST_F(MessageBoxWindowTest, ABoxNothingCanAnswerTakesItsDefaultButton) {
    EXPECT_EQ(MessageBox(0, "Nobody will come.", "Alone", MB_RETRYCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_TRUE(HasError("no input, timer or alarm can come"));
    EXPECT_EQ(ShownMessageBox(), 0);
}

TEST_F(MessageBoxWindowTest, ABoxDestroyedWithItsOwnerTakesItsDefaultButton) {
    HWND owner = Owner();
    WhenTheBoxIsUp([owner](HWND) { DestroyWindow(owner); });
    EXPECT_EQ(MessageBox(owner, "text", "caption", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_EQ(ShownMessageBox(), 0);
}

TEST_F(MessageBoxWindowTest, TheBoxIsSizedToItsTextWithinThreeQuartersOfTheScreen) {
    std::string wrapped;
    for (int word = 0; word < 60; ++word) wrapped += "wrapping ";
    const std::string unbreakable(300, 'x');
    std::string manyLines;
    for (int line = 0; line < 60; ++line) manyLines += "line\n";
    RECT shortBox{}, longBox{};
    WhenTheBoxIsUp([&](HWND box) {
        shortBox = WindowRectOf(box);
        InjectKey("enter");
    });
    MessageBox(0, "Short.", "Size", MB_OK);
    WhenTheBoxIsUp([&](HWND box) {
        longBox = WindowRectOf(box);
        InjectKey("enter");
    });
    MessageBox(0, wrapped.c_str(), "Size", MB_OK | MB_ICONASTERISK);
    EXPECT_LT(shortBox.right - shortBox.left, longBox.right - longBox.left);
    EXPECT_LE(longBox.right - longBox.left, 640 * 3 / 4);
    EXPECT_GT(longBox.bottom - longBox.top, shortBox.bottom - shortBox.top + 32);
    // Without an owner, centred on the screen.
    EXPECT_NEAR((shortBox.left + shortBox.right) / 2, 320, 1);
    EXPECT_NEAR((longBox.top + longBox.bottom) / 2, 240, 1);

    // Text or a caption that cannot fit is cut off; the box stays whole on the screen.
    const std::string longCaption(200, 'C');
    const struct {
        const std::string& text;
        const char* caption;
        int widest;
    } tooBig[] = {{unbreakable, "Size", 640 * 3 / 4}, {manyLines, "Size", 640 * 3 / 4}, {manyLines, longCaption.c_str(), 640}};
    for (const auto& row : tooBig) {
        RECT box{};
        WhenTheBoxIsUp([&](HWND shown) {
            box = WindowRectOf(shown);
            InjectKey("enter");
        });
        MessageBox(0, row.text.c_str(), row.caption, MB_OK);
        EXPECT_LE(box.right - box.left, row.widest);
        EXPECT_GE(box.left, 0);
        EXPECT_GE(box.top, 0);
        EXPECT_LE(box.bottom, 480);
    }
}

TEST_F(MessageBoxWindowTest, TheScreenShowsTheFrameTextIconAndButtons) {
    static const struct {
        const char* name;
        UINT style;
        COLORREF iconColour;  // a colour only the icon has
        int buttons;
    } cases[] = {
        {"no icon", MB_OK, 0, 1},
        {"stop", MB_OK | MB_ICONHAND, RGB(255, 0, 0), 1},
        {"question", MB_YESNO | MB_ICONQUESTION, RGB(0, 0, 255), 2},
        {"exclamation", MB_OKCANCEL | MB_ICONEXCLAMATION, RGB(255, 255, 0), 2},
        {"information", MB_YESNOCANCEL | MB_ICONASTERISK, RGB(0, 0, 255), 3},
    };
    HWND owner = Owner();
    platform::user::RunUntilIdle();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        RECT buttonFace{};
        WhenTheBoxIsUp([&](HWND box) {
            const RECT frame = WindowRectOf(box);
            RECT client = ClientRectOf(box);
            MapWindowPoints(box, 0, reinterpret_cast<POINT*>(&client), 2);
            // The active caption bar, beside its centred text.
            EXPECT_EQ(platform::gdi::ScreenPixelRgb(client.left + 2, client.top - 6), GetSysColor(COLOR_ACTIVECAPTION));
            EXPECT_EQ(platform::gdi::ScreenPixelRgb(frame.left, frame.top), GetSysColor(COLOR_WINDOWFRAME));
            EXPECT_EQ(platform::gdi::ScreenPixelRgb(client.left + 2, client.top + 2), GetSysColor(COLOR_WINDOW));
            // The icon, and the text above the buttons.
            RECT firstButton = WindowRectOf(GetDlgItem(box, platform::user::DefaultButton(row.style)));
            RECT aboveButtons{client.left, client.top, client.right, firstButton.top};
            if (row.iconColour != 0) {
                EXPECT_GT(CountColour(aboveButtons, row.iconColour), 60);
            } else {
                for (COLORREF c : {RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 0)}) EXPECT_EQ(CountColour(client, c), 0);
            }
            EXPECT_GT(CountColour(aboveButtons, GetSysColor(COLOR_WINDOWTEXT)), 40);
            // Each button: a black border, a grey face and its caption.
            int buttons = 0;
            for (int id = IDOK; id <= IDNO; ++id) {
                HWND button = GetDlgItem(box, id);
                if (button == 0) continue;
                ++buttons;
                RECT r = WindowRectOf(button);
                const int middle = (r.top + r.bottom) / 2;
                EXPECT_EQ(platform::gdi::ScreenPixelRgb(r.left, middle), GetSysColor(COLOR_WINDOWFRAME));
                EXPECT_EQ(platform::gdi::ScreenPixelRgb(r.left + 6, middle), GetSysColor(COLOR_BTNFACE));
                EXPECT_GT(CountColour(Shrunk(r, 4), GetSysColor(COLOR_BTNTEXT)), 15);
            }
            EXPECT_EQ(buttons, row.buttons);
            buttonFace = Shrunk(firstButton, 4);
            const std::string shot = ::testing::TempDir() + "korivan_message_box_" + std::to_string(row.style) + ".png";
            EXPECT_TRUE(platform::gdi::WriteScreenshotPng(shot));
            InjectKey("enter");
        });
        MessageBox(owner, "The file \"STARVALE.AVI\" could not be opened. Check that the disc is in the drive.",
                   "Vellum & Quill", row.style);
        // Once it is gone, the owner shows again where the box was.
        platform::user::RunUntilIdle();
        EXPECT_EQ(CountColour(buttonFace, GetSysColor(COLOR_BTNFACE)), 0);
    }
}

TEST(MessageBoxWindow, AnswersAtOnceWithoutDrawingWhenNoPersonIsAsked) {
    static const struct {
        const char* name;
        bool interactive;
        int configured;
        int queued;
        int answer;
    } cases[] = {
        {"no person at the machine", false, 0, 0, IDNO},
        {"an answer queued", true, 0, IDYES, IDYES},
        {"an answer configured", true, IDYES, 0, IDYES},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        platform::MachineConfig config;
        config.interactiveMessageBoxes = row.interactive;
        config.messageBoxAnswer = row.configured;
        platform::Machine machine(config);
        if (row.queued != 0) platform::user::User().Answers().Queue(row.queued);
        platform::user::RunUntilIdle();  // the desktop paints itself
        const std::uint32_t screenBefore = platform::gdi::ScreenChecksum(RECT{0, 0, 640, 480});
        const std::uint64_t before = platform::Sys().GetClock().NowMs();

        EXPECT_EQ(MessageBox(0, "Quit?", "StarVALE", MB_YESNO | MB_DEFBUTTON2), row.answer);
        EXPECT_EQ(platform::Sys().GetClock().NowMs(), before);
        EXPECT_TRUE(Events("window").empty());
        platform::user::RunUntilIdle();
        EXPECT_EQ(platform::gdi::ScreenChecksum(RECT{0, 0, 640, 480}), screenBefore);
        EXPECT_EQ(Events("msgbox").size(), 1u);
    }
}

// A replayed answer with its time: the box is drawn even with nobody at the machine, stays up
// that long while alarms go on beneath it, and is then given the answer (or its default button,
// with an error, when it lacks that one).
TEST(MessageBoxWindow, AQueuedAnswerWithATimeHoldsTheDrawnBoxThatLong) {
    static const struct {
        const char* name;
        int queued;
        int answer;
        std::size_t errors;
    } cases[] = {
        {"a button of the box", IDYES, IDYES, 0},
        {"a button the box lacks", IDOK, IDNO, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        platform::Machine machine{platform::MachineConfig{}};
        platform::user::RunUntilIdle();
        auto now = [] { return platform::Sys().GetClock().NowMs(); };
        const std::uint64_t before = now();
        platform::user::User().Answers().Queue(row.queued, 1500);
        bool upAtTheAlarm = false;
        platform::Sys().Alarms().At(before + 700, [&] { upAtTheAlarm = IsWindowVisible(ShownMessageBox()) != FALSE; });

        EXPECT_EQ(MessageBox(0, "Quit?", "StarVALE", MB_YESNO | MB_DEFBUTTON2), row.answer);
        EXPECT_EQ(now(), before + 1500);
        EXPECT_TRUE(upAtTheAlarm);
        EXPECT_EQ(ShownMessageBox(), 0);
        EXPECT_EQ(Events("msgbox").size(), 1u);
        EXPECT_EQ(Events("error").size(), row.errors);
        EXPECT_FALSE(Events("window").empty()) << "the box was not drawn";
    }
}

}  // namespace
}  // namespace user_test
