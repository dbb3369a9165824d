// dialogs_test.cpp: dialogs from the test module's templates: dialog units to pixels at both
// font settings, the creation order (WM_SETFONT, controls, WM_INITDIALOG), dialog procedures
// answering BOOL over the dialog manager's defaults, reaching controls by id, and refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/user/window_manager.h"
#include "tests/platform/user/user_fixture.h"

namespace user_test {
namespace {

constexpr WORD DESIGN = 1100;      // 366 x 296 units, WS_VISIBLE, controls 101 and 102
constexpr WORD PANEL = 1005;       // 243 x 125 units at (10, 20), DS_MODALFRAME, three controls
constexpr WORD BAD_CONTROL = 1101;  // a control of an unknown class

class DialogsTest : public UserTest {
protected:
    using DialogHook = std::function<std::optional<BOOL>(const Seen&)>;

    explicit DialogsTest(platform::MachineConfig config = {}) : UserTest(config) {
        current = this;
        // The panel template's buttons are of a class copied from "BUTTON", as a library makes it.
        WNDCLASS wc{};
        EXPECT_EQ(GetClassInfo(0, "BUTTON", &wc), TRUE);
        wc.hInstance = module;
        wc.lpszClassName = "KRV_ODBtn";
        RegisterClass(&wc);
    }
    ~DialogsTest() override { current = nullptr; }

    HWND Create(WORD templateId, HWND owner = 0, LPARAM param = 0) {
        return CreateDialogParam(module, MAKEINTRESOURCE(templateId), owner, DialogProc, param);
    }

    std::vector<Seen> DialogMessages(UINT message) const {
        std::vector<Seen> out;
        for (const Seen& s : dialogSeen) {
            if (s.message == message) out.push_back(s);
        }
        return out;
    }

    std::vector<Seen> dialogSeen;
    DialogHook dialogHook;

private:
    static BOOL DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        const Seen s{hwnd, message, wParam, lParam, GetTickCount()};
        if (current == nullptr) return FALSE;
        current->dialogSeen.push_back(s);
        if (current->dialogHook) {
            if (std::optional<BOOL> answer = current->dialogHook(s)) return *answer;
        }
        return FALSE;
    }

    static inline DialogsTest* current = nullptr;
};

TEST_F(DialogsTest, TheDesignTemplateIs640By480PixelsAtTheStandardSetting) {
    HWND dialog = Create(DESIGN);
    ASSERT_NE(dialog, 0);
    const RECT client = ClientRectOf(dialog);
    // Units become pixels rounded to the nearest, as MapDialogRect's MulDiv rounds: 641 x 481.
    EXPECT_EQ(client.right, 641);
    EXPECT_LE(std::abs(client.right - 640), 640 * 2 / 100);
    EXPECT_LE(std::abs(client.bottom - 480), 480 * 2 / 100);
    EXPECT_TRUE(SameRect(WindowRectOf(GetDlgItem(dialog, 101)), {320, 241, 355, 267}));
}

class LargeFontDialogsTest : public DialogsTest {
protected:
    static platform::MachineConfig LargeFonts() {
        platform::MachineConfig config;
        config.fonts = platform::FontSetting::Large;
        return config;
    }
    LargeFontDialogsTest() : DialogsTest(LargeFonts()) {}
};

TEST_F(LargeFontDialogsTest, TheLargeSettingScalesTheLayoutUp) {
    HWND dialog = Create(DESIGN);
    ASSERT_NE(dialog, 0);
    const RECT client = ClientRectOf(dialog);
    EXPECT_GT(client.right, 640 * 6 / 5);
    EXPECT_GT(client.bottom, 480 * 6 / 5);
}

TEST_F(DialogsTest, CreationSetsTheFontMakesTheControlsThenInitialises) {
    HWND owner = Make(WS_OVERLAPPED | WS_VISIBLE, {40, 30, 600, 400});
    std::vector<HWND> controlsAtInit;
    bool visibleAtInit = true;
    dialogHook = [&](const Seen& s) -> std::optional<BOOL> {
        if (s.message == WM_INITDIALOG) {
            for (int id : {256, 296, 0xFFFF}) controlsAtInit.push_back(GetDlgItem(s.hwnd, id));
            visibleAtInit = IsWindowVisible(s.hwnd) != FALSE;
        }
        return std::nullopt;
    };
    HWND dialog = Create(PANEL, owner, 0x1234);
    ASSERT_NE(dialog, 0);

    // WM_SETFONT with the template's font, then WM_INITDIALOG with the creation parameter.
    const std::vector<Seen> setFont = DialogMessages(WM_SETFONT);
    const std::vector<Seen> init = DialogMessages(WM_INITDIALOG);
    ASSERT_EQ(setFont.size(), 1u);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].lParam, 0x1234);
    EXPECT_EQ(init[0].wParam, 0);  // no WS_TABSTOP control
    const HFONT font = setFont[0].wParam;
    EXPECT_EQ(SendMessage(dialog, WM_GETFONT, 0, 0), font);
    LOGFONT logFont{};
    ASSERT_EQ(GetObject(font, sizeof logFont, &logFont), static_cast<int>(sizeof logFont));
    EXPECT_EQ(logFont.lfHeight, -11);  // 8 points at 96 dots an inch
    EXPECT_STREQ(logFont.lfFaceName, "MS Sans Serif");

    for (HWND control : controlsAtInit) EXPECT_NE(control, 0);
    EXPECT_FALSE(visibleAtInit);
    EXPECT_EQ(IsWindowVisible(dialog), FALSE);  // the template clears WS_VISIBLE
    EXPECT_EQ(GetParent(dialog), owner);
    char name[16];
    GetClassName(GetDlgItem(dialog, 256), name, sizeof name);
    EXPECT_STREQ(name, "KRV_ODBtn");

    // The template places the client area, relative to the owner's client area, in dialog units
    // of 7 x 13 pixels per 4 x 8 units.
    POINT ownerOrigin{0, 0};
    ClientToScreen(owner, &ownerOrigin);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    EXPECT_EQ(origin.x, ownerOrigin.x + 18);  // 10 x 7 / 4 = 17.5, rounded
    EXPECT_EQ(origin.y, ownerOrigin.y + 33);  // 20 x 13 / 8 = 32.5, rounded
    EXPECT_TRUE(SameRect(ClientRectOf(dialog), {0, 0, 425, 203}));
    EXPECT_GT(WindowRectOf(dialog).right - WindowRectOf(dialog).left, 425);  // the modal frame
    EXPECT_TRUE(SameRect(WindowRectOf(GetDlgItem(dialog, 256)),
                         {static_cast<INT>(origin.x + 2), static_cast<INT>(origin.y + 3), static_cast<INT>(origin.x + 79),
                          static_cast<INT>(origin.y + 29)}));
}

TEST_F(DialogsTest, ControlsGetTheFontAndTheFocusControlIsNamed) {
    HWND dialog = Create(DESIGN);
    ASSERT_NE(dialog, 0);
    HWND control = GetDlgItem(dialog, 101);
    ASSERT_EQ(Of(WM_SETFONT, control).size(), 1u);
    EXPECT_EQ(Of(WM_SETFONT, control)[0].wParam, SendMessage(dialog, WM_GETFONT, 0, 0));
    ASSERT_EQ(DialogMessages(WM_INITDIALOG).size(), 1u);
    EXPECT_EQ(DialogMessages(WM_INITDIALOG)[0].wParam, control);  // the first WS_TABSTOP control
    EXPECT_EQ(IsWindowVisible(dialog), TRUE);  // WS_VISIBLE: shown once initialised
}

TEST_F(DialogsTest, ADialogProcedureAnswersBoolAndTheDialogManagerDoesTheRest) {
    HWND dialog = Create(PANEL);
    ASSERT_NE(dialog, 0);
    dialogHook = [](const Seen& s) -> std::optional<BOOL> {
        if (s.message == WM_USER) {
            SetWindowLong(s.hwnd, DWL_MSGRESULT, 77);
            return TRUE;
        }
        if (s.message == WM_USER + 1) return TRUE;
        return std::nullopt;
    };
    EXPECT_EQ(SendMessage(dialog, WM_USER, 0, 0), 77);    // handled: DWL_MSGRESULT is the answer
    EXPECT_EQ(SendMessage(dialog, WM_USER + 1, 0, 0), TRUE);
    EXPECT_EQ(SendMessage(dialog, WM_USER + 2, 0, 0), 0);  // not handled: the default's answer

    // Left to the dialog manager: text is kept, the font answered, closing asks for IDCANCEL.
    SetWindowText(dialog, "Renamed");
    char text[16];
    GetWindowText(dialog, text, sizeof text);
    EXPECT_STREQ(text, "Renamed");
    EXPECT_NE(SendMessage(dialog, WM_GETFONT, 0, 0), 0);
    SendMessage(dialog, WM_CLOSE, 0, 0);
    ASSERT_EQ(DialogMessages(WM_COMMAND).size(), 1u);
    EXPECT_EQ(DialogMessages(WM_COMMAND)[0].wParam, IDCANCEL);
    EXPECT_EQ(IsWindow(dialog), TRUE);  // the procedure decides whether it goes
    EXPECT_NE(GetWindowLong(dialog, DWL_DLGPROC), 0);
}

TEST_F(DialogsTest, ADialogProcedureSeesItsDestructionToTheEnd) {
    HWND dialog = Create(DESIGN);
    ASSERT_NE(dialog, 0);
    SetWindowLong(dialog, DWL_USER, 0x5A5A);
    LONG_PTR userInNcDestroy = 0;
    dialogHook = [&](const Seen& s) -> std::optional<BOOL> {
        if (s.message == WM_NCDESTROY) userInNcDestroy = GetWindowLong(s.hwnd, DWL_USER);
        return std::nullopt;
    };
    DestroyWindow(dialog);
    ASSERT_EQ(DialogMessages(WM_DESTROY).size(), 1u);
    ASSERT_EQ(DialogMessages(WM_NCDESTROY).size(), 1u);
    EXPECT_EQ(userInNcDestroy, 0x5A5A);
    EXPECT_EQ(IsWindow(dialog), FALSE);
}

BOOL CollectChild(HWND hwnd, LPARAM data) {
    reinterpret_cast<std::vector<int>*>(data)->push_back(GetDlgCtrlID(hwnd));
    return TRUE;
}
BOOL StopAtFirst(HWND hwnd, LPARAM data) {
    reinterpret_cast<std::vector<int>*>(data)->push_back(GetDlgCtrlID(hwnd));
    return FALSE;
}

TEST_F(DialogsTest, ControlsAreReachedByIdChangedAndEnumerated) {
    HWND dialog = Create(DESIGN);
    ASSERT_NE(dialog, 0);
    HWND control = GetDlgItem(dialog, 101);
    EXPECT_EQ(GetDlgItem(dialog, 999), 0);
    EXPECT_EQ(GetDlgCtrlID(control), 101);

    SetDlgItemText(dialog, 102, "New text");
    char text[16];
    EXPECT_EQ(GetDlgItemText(dialog, 102, text, sizeof text), 8);
    EXPECT_STREQ(text, "New text");

    seen.clear();
    EXPECT_EQ(EnableWindow(control, FALSE), FALSE);  // it was enabled
    EXPECT_EQ(IsWindowEnabled(control), FALSE);
    EXPECT_NE(GetWindowLong(control, GWL_STYLE) & WS_DISABLED, 0);
    EXPECT_EQ(EnableWindow(control, FALSE), TRUE);
    EXPECT_EQ(EnableWindow(control, TRUE), TRUE);
    ASSERT_EQ(Of(WM_ENABLE, control).size(), 2u);  // only the changes
    EXPECT_EQ(Of(WM_ENABLE, control)[1].wParam, TRUE);

    std::vector<int> ids;
    EXPECT_EQ(EnumChildWindows(dialog, CollectChild, reinterpret_cast<LPARAM>(&ids)), TRUE);
    EXPECT_EQ(ids, (std::vector<int>{101, 102}));
    ids.clear();
    EXPECT_EQ(EnumChildWindows(dialog, StopAtFirst, reinterpret_cast<LPARAM>(&ids)), FALSE);
    EXPECT_EQ(ids, (std::vector<int>{101}));
}

TEST_F(DialogsTest, AChildDialogLivesInItsParentAndIsNotLoggedAsAWindow) {
    HWND host = Make(WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    const std::size_t events = Events("window").size();
    HWND child = CreateDialogParam(module, "NamedPanel", host, nullptr, 0);
    ASSERT_NE(child, 0);
    EXPECT_EQ(IsChild(host, child), TRUE);
    EXPECT_EQ(GetParent(child), host);
    EXPECT_EQ(Events("window").size(), events);
    EXPECT_TRUE(SameRect(ClientRectOf(child), {0, 0, 6, 8}));  // the system font's 8 x 16 base units
}

TEST_F(DialogsTest, DialogsThatCannotBeMadeAnswerZeroAndLeaveNothing) {
    const struct {
        const char* name;
        LPCSTR templateName;
        HWND owner;
        const char* error;
    } cases[] = {
        {"missing template", MAKEINTRESOURCE(999), 0, ""},
        {"missing named template", "NoSuchPanel", 0, ""},
        {"a control of an unknown class", MAKEINTRESOURCE(BAD_CONTROL), 0, "NoSuchClass"},
        {"owner that is not a window", MAKEINTRESOURCE(DESIGN), 0x6FFE, "owner"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::size_t windows = platform::user::User().Windows().Count();
        const std::size_t errors = Events("error").size();
        EXPECT_EQ(CreateDialogParam(module, row.templateName, row.owner, nullptr, 0), 0);
        EXPECT_EQ(platform::user::User().Windows().Count(), windows);
        EXPECT_GT(Events("error").size(), errors);
        EXPECT_TRUE(HasError(row.error));
    }
}

TEST_F(DialogsTest, ADialogWindowIsLoggedWithItsTemplate) {
    HWND dialog = Create(DESIGN);
    ASSERT_NE(dialog, 0);
    const std::vector<std::string> events = Events("window");
    ASSERT_EQ(events.size(), 2u);
    const RECT screen{0, 0, 641, 481};
    EXPECT_EQ(events[0], Expected(platform::Event("window")
                                      .Str("op", "create")
                                      .Int("hwnd", dialog)
                                      .Str("class", "#32770")
                                      .Int("template", DESIGN)
                                      .Int("owner", 0)
                                      .Rect("rect", screen)));
    EXPECT_NE(events[1].find("\"op\":\"show\""), std::string::npos);
}

}  // namespace
}  // namespace user_test
