// message_box_window.cpp: the box's layout, its dialog procedure, its keys, the modality and the
// box's own message loop. The box is a "#32770" dialog whose procedure paints the icon and text;
// the buttons are "Button" controls whose ids are the answers (IDOK...).
// Layout, in system-font dialog units: margins of 8 each way, the icon 6 from the text,
// buttons 40 x 13 at least (wider for a longer caption) with 8 between them, centred under the
// text; the text wraps at three quarters of the screen's width.
#include "platform/user/message_box_window.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/user/dialog_table.h"
#include "platform/user/dialog_units.h"
#include "platform/user/message_box.h"
#include "platform/user/message_box_icon.h"
#include "platform/user/message_loop.h"
#include "platform/user/message_queue.h"
#include "platform/user/system_classes.h"
#include "platform/user/user_state.h"
#include "platform/user/window_frame.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

constexpr DWORD BOX_STYLE = WS_POPUP | WS_CAPTION;
constexpr DWORD BOX_EX_STYLE = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;
constexpr UINT TEXT_FORMAT = DT_WORDBREAK | DT_NOPREFIX;

constexpr int MARGIN_X_DU = 8;
constexpr int MARGIN_Y_DU = 8;
constexpr int ICON_GAP_DU = 6;
constexpr int BUTTON_WIDTH_DU = 40;
constexpr int BUTTON_HEIGHT_DU = 13;
constexpr int BUTTON_PADDING_DU = 4;  // each side of a button's caption
constexpr int BUTTON_GAP_DU = 8;

// A procedure posting to itself for ever would hold the box at one moment for ever; this many
// messages without the clock moving is taken as that, as the main loop does.
constexpr unsigned MAX_MESSAGES_AT_ONE_TIME = 200000;

struct BoxLayout {
    SIZE client{};
    RECT icon{};
    RECT text{};
    UINT textFormat = TEXT_FORMAT;
    std::vector<RECT> buttons;  // in the order of ButtonsOf(style)
};

struct BoxState {
    HWND hwnd = 0;
    UINT style = 0;
    std::string text;
    MessageBoxIcon icon = MessageBoxIcon::None;
    BoxLayout layout;
    int answer = 0;
};

// The boxes up now, innermost last; each lives on its RunMessageBoxWindow's stack.
std::vector<BoxState*>& ShownBoxes() {
    static std::vector<BoxState*> boxes;
    return boxes;
}

const char* ButtonCaption(int id) {
    switch (id) {
        case IDOK: return "OK";
        case IDCANCEL: return "Cancel";
        case IDABORT: return "Abort";
        case IDRETRY: return "Retry";
        case IDIGNORE: return "Ignore";
        case IDYES: return "Yes";
        case IDNO: return "No";
        default: return "";
    }
}

// What Escape (or closing the box) chooses; 0: nothing, the box stays up.
int EscapeAnswer(UINT style) {
    if (HasButton(style, IDCANCEL)) return IDCANCEL;
    return (style & MB_TYPEMASK) == MB_OK ? IDOK : 0;
}

RECT MakeRect(int left, int top, int width, int height) {
    return RECT{static_cast<INT>(left), static_cast<INT>(top), static_cast<INT>(left + width),
                static_cast<INT>(top + height)};
}

int TextWidth(HDC hdc, const char* text) {
    SIZE size{};
    GetTextExtentPoint(hdc, text, static_cast<int>(std::char_traits<char>::length(text)), &size);
    return size.cx;
}

// ---- Layout --------------------------------------------------------------------------------------

// All the buttons of a box are as wide as the widest caption needs, and at least the standard width.
int ButtonWidth(HDC hdc, std::span<const int> ids, const BaseUnits& base) {
    int width = DialogUnitsToPixelsX(BUTTON_WIDTH_DU, base);
    const int padding = 2 * DialogUnitsToPixelsX(BUTTON_PADDING_DU, base);
    for (int id : ids) width = std::max(width, TextWidth(hdc, ButtonCaption(id)) + padding);
    return width;
}

// The client area's size and the places of the icon, the text and the buttons, measured with
// the screen's font, which the box paints with.
BoxLayout PlanBox(HDC hdc, const std::string& text, const std::string& caption, UINT style, MessageBoxIcon icon) {
    const BaseUnits base = DialogBaseUnits(Sys().Config().fonts, 0);
    const int marginX = DialogUnitsToPixelsX(MARGIN_X_DU, base), marginY = DialogUnitsToPixelsY(MARGIN_Y_DU, base);
    const int iconSpace = icon == MessageBoxIcon::None ? 0 : MESSAGE_BOX_ICON_SIZE + DialogUnitsToPixelsX(ICON_GAP_DU, base);
    FrameInsets frame = FrameOf(BOX_STYLE, BOX_EX_STYLE);

    // The text wraps so that the whole box stays within three quarters of the screen.
    const int widest =
        std::max(base.x * 4, GetSystemMetrics(SM_CXSCREEN) * 3 / 4 - frame.left - frame.right - 2 * marginX - iconSpace);
    RECT measured{0, 0, static_cast<INT>(widest), 0};
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &measured, TEXT_FORMAT | DT_CALCRECT);
    const std::span<const int> ids = ButtonsOf(style);
    const int buttonHeight = DialogUnitsToPixelsY(BUTTON_HEIGHT_DU, base);
    // A word longer than a line, or more lines than the screen holds, is cut off at the edge
    // rather than pushing the box off the screen.
    const int tallest = GetSystemMetrics(SM_CYSCREEN) - frame.top - frame.bottom - 3 * marginY - buttonHeight;
    const int textWidth = std::min<int>(measured.right - measured.left, widest);
    const int textHeight = std::min<int>(measured.bottom - measured.top, tallest);

    const int buttonWidth = ButtonWidth(hdc, ids, base);
    const int buttonGap = DialogUnitsToPixelsX(BUTTON_GAP_DU, base);
    const int rowWidth = static_cast<int>(ids.size()) * buttonWidth + static_cast<int>(ids.size() - 1) * buttonGap;

    const int contentWidth = iconSpace + textWidth;
    const int contentHeight = std::max(icon == MessageBoxIcon::None ? 0 : MESSAGE_BOX_ICON_SIZE, textHeight);
    // A caption wider than the rest widens the box, so that it shows whole, up to the screen's width.
    const int captionWidth = TextWidth(hdc, caption.c_str()) + 2 * base.x;
    const int screenRoom = GetSystemMetrics(SM_CXSCREEN) - frame.left - frame.right - 2 * marginX;

    BoxLayout layout;
    const int innerWidth = std::max({contentWidth, rowWidth, std::min(captionWidth - 2 * marginX, screenRoom)});
    layout.client.cx = innerWidth + 2 * marginX;
    layout.icon = MakeRect(marginX, marginY + (contentHeight - MESSAGE_BOX_ICON_SIZE) / 2, MESSAGE_BOX_ICON_SIZE,
                           MESSAGE_BOX_ICON_SIZE);
    if (icon == MessageBoxIcon::None) {
        // Without an icon the lines are centred in the box.
        layout.text = MakeRect(marginX, marginY + (contentHeight - textHeight) / 2, innerWidth, textHeight);
        layout.textFormat = TEXT_FORMAT | DT_CENTER;
    } else {
        layout.text = MakeRect(marginX + iconSpace, marginY + (contentHeight - textHeight) / 2, textWidth, textHeight);
    }
    const int buttonsTop = marginY + contentHeight + marginY;
    int left = (layout.client.cx - rowWidth) / 2;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        layout.buttons.push_back(MakeRect(left, buttonsTop, buttonWidth, buttonHeight));
        left += buttonWidth + buttonGap;
    }
    layout.client.cy = buttonsTop + buttonHeight + marginY;
    return layout;
}

// The window rectangle around that client area, centred on `over` and kept on the screen.
RECT PlaceBox(SIZE client, const RECT& over) {
    RECT r = MakeRect(0, 0, client.cx, client.cy);
    AdjustWindowRectEx(&r, BOX_STYLE, FALSE, BOX_EX_STYLE);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int x = over.left + ((over.right - over.left) - width) / 2;
    int y = over.top + ((over.bottom - over.top) - height) / 2;
    x = std::max(0, std::min(x, screenWidth - width));
    y = std::max(0, std::min(y, screenHeight - height));
    return MakeRect(x, y, width, height);
}

// ---- The dialog procedure and the keys -------------------------------------------------------------

BoxState* StateOf(HWND hwnd) {
    for (BoxState* box : ShownBoxes()) {
        if (box->hwnd == hwnd) return box;
    }
    return nullptr;
}

void Paint(HWND hwnd, const BoxState& box) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(hwnd, &paint);
    if (hdc != 0) {
        DrawMessageBoxIcon(hdc, box.layout.icon.left, box.layout.icon.top, box.icon);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        RECT text = box.layout.text;
        DrawText(hdc, box.text.c_str(), static_cast<int>(box.text.size()), &text, box.layout.textFormat);
    }
    EndPaint(hwnd, &paint);
}

void Choose(BoxState& box, int id) {
    if (HasButton(box.style, id)) {
        box.answer = id;
    } else if (id == IDCANCEL) {
        box.answer = EscapeAnswer(box.style);
    }
}

BOOL MessageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    BoxState* box = StateOf(hwnd);
    if (box == nullptr) return FALSE;
    switch (message) {
        case WM_PAINT: Paint(hwnd, *box); return TRUE;
        // A button's click, Escape, or WM_CLOSE (which the dialog manager makes IDCANCEL).
        case WM_COMMAND: Choose(*box, LOWORD(static_cast<DWORD>(wParam))); return TRUE;
        default: return FALSE;
    }
}

// The box's buttons, left to right.
std::vector<HWND> ButtonWindows(const BoxState& box) {
    std::vector<HWND> out;
    for (int id : ButtonsOf(box.style)) {
        if (HWND button = GetDlgItem(box.hwnd, id); button != 0) out.push_back(button);
    }
    return out;
}

// The focused button becomes the default one, as in any dialog.
void FocusButton(const BoxState& box, HWND button) {
    for (HWND other : ButtonWindows(box)) {
        SendMessage(other, BM_SETSTYLE, other == button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
    SetFocus(button);
}

void MoveFocus(const BoxState& box, int step) {
    std::vector<HWND> buttons = ButtonWindows(box);
    if (buttons.empty()) return;
    auto at = std::find(buttons.begin(), buttons.end(), GetFocus());
    const int count = static_cast<int>(buttons.size());
    const int index = at == buttons.end() ? 0 : static_cast<int>(at - buttons.begin());
    FocusButton(box, buttons[static_cast<std::size_t>((index + step + count) % count)]);
}

// The dialog keys of the box, taken before they reach a button; false for any other message.
bool HandleDialogKey(BoxState& box, const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return false;
    if (msg.hwnd != box.hwnd && IsChild(box.hwnd, msg.hwnd) == FALSE) return false;
    switch (msg.wParam) {
        case VK_RETURN: {
            HWND focus = GetFocus();
            int id = focus != 0 && GetParent(focus) == box.hwnd ? GetDlgCtrlID(focus) : DefaultButton(box.style);
            SendMessage(box.hwnd, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(GetDlgItem(box.hwnd, id), BN_CLICKED));
            return true;
        }
        case VK_ESCAPE: SendMessage(box.hwnd, WM_COMMAND, IDCANCEL, 0); return true;
        case VK_TAB: MoveFocus(box, (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? -1 : 1); return true;
        case VK_LEFT:
        case VK_UP: MoveFocus(box, -1); return true;
        case VK_RIGHT:
        case VK_DOWN: MoveFocus(box, 1); return true;
        default: return false;
    }
}

// ---- Modality and the loop -------------------------------------------------------------------------

HWND TopLevelOf(HWND hwnd) {
    while (hwnd != 0 && (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & WS_CHILD) != 0) hwnd = GetParent(hwnd);
    return hwnd == GetDesktopWindow() ? 0 : hwnd;
}

// Disables the owner and, for a task- or system-modal box, the task's other top-level windows;
// answers those it disabled, which alone are enabled again.
std::vector<HWND> DisableForBox(HWND owner, UINT style) {
    std::vector<HWND> disabled;
    auto disable = [&](HWND h) {
        if (IsWindow(h) && IsWindowEnabled(h)) {
            EnableWindow(h, FALSE);
            disabled.push_back(h);
        }
    };
    if (owner != 0) disable(owner);
    if ((style & MB_MODEMASK) == MB_APPLMODAL) return disabled;
    const HTASK task = User().Queue().Task();
    const std::vector<HWND> topLevel = User().Windows().DesktopWindow().children;
    for (HWND h : topLevel) {
        if (const Window* w = User().Windows().Find(h); w != nullptr && w->task == task) disable(h);
    }
    return disabled;
}

void EnableAgain(const std::vector<HWND>& disabled) {
    for (HWND h : disabled) {
        if (IsWindow(h)) EnableWindow(h, TRUE);
    }
}

// Runs the box's loop until it has an answer.
void RunBoxLoop(BoxState& box) {
    Clock& clock = Sys().GetClock();
    std::uint64_t moment = clock.NowMs();
    unsigned atThisMoment = 0;
    while (box.answer == 0) {
        if (!IsWindow(box.hwnd)) {
            box.answer = DefaultButton(box.style);
            return;
        }
        MSG msg{};
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE) == FALSE) {
            // On the real clock the next alarm may have come due since the look; on the virtual
            // one a wake at or before now that brought nothing can bring nothing later either.
            std::optional<std::uint64_t> next = NextWakeTime();
            if (next && *next <= clock.NowMs() && !clock.IsVirtual()) continue;
            if (!next || *next <= clock.NowMs()) {
                Sys().Log().Error("MessageBox: no input, timer or alarm can come any more; the box takes its default button");
                box.answer = DefaultButton(box.style);
                return;
            }
            clock.AdvanceTo(*next);
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            box.answer = DefaultButton(box.style);
            return;
        }
        if (clock.NowMs() != moment) {
            moment = clock.NowMs();
            atThisMoment = 0;
        }
        if (++atThisMoment > MAX_MESSAGES_AT_ONE_TIME) {
            Sys().Log().Error("MessageBox: messages kept coming without time passing; the box takes its default button");
            box.answer = DefaultButton(box.style);
            return;
        }
        if (HandleDialogKey(box, msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Makes the hidden box, its buttons and its record; 0 when the window could not be made.
HWND CreateBox(BoxState& box, HWND owner, const std::string& caption) {
    RECT over = MakeRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (owner != 0) GetWindowRect(owner, &over);
    const RECT place = PlaceBox(box.layout.client, over);
    const HINSTANCE instance = owner != 0 ? GetWindowWord(owner, GWW_HINSTANCE) : 0;
    // The dialog manager adopts the record with the window's first message, as for a template.
    DialogTable& dialogs = User().Dialogs();
    DialogRecord record;
    record.proc = MessageBoxProc;
    dialogs.pending = record;
    HWND hwnd = CreateWindowEx(BOX_EX_STYLE, DIALOG_CLASS, caption.c_str(), BOX_STYLE, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, owner, 0, instance, nullptr);
    dialogs.pending.reset();
    if (hwnd == 0) return 0;
    box.hwnd = hwnd;
    const std::span<const int> ids = ButtonsOf(box.style);
    const int defaultId = DefaultButton(box.style);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const RECT& r = box.layout.buttons[i];
        const DWORD kind = ids[i] == defaultId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        HWND button = CreateWindow("Button", ButtonCaption(ids[i]), WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, r.left,
                                   r.top, r.right - r.left, r.bottom - r.top, hwnd, static_cast<HMENU>(ids[i]),
                                   instance, nullptr);
        if (button == 0) {
            DestroyWindow(hwnd);
            return 0;
        }
    }
    return hwnd;
}

// Removes the box from the shown list however the run ends.
class ShownBox {
public:
    explicit ShownBox(BoxState& box) : m_box(box) { ShownBoxes().push_back(&box); }
    ~ShownBox() { std::erase(ShownBoxes(), &m_box); }
    ShownBox(const ShownBox&) = delete;
    ShownBox& operator=(const ShownBox&) = delete;

private:
    BoxState& m_box;
};

}  // namespace

int RunMessageBoxWindow(HWND owner, LPCSTR text, LPCSTR caption, UINT style, const TimedAnswer* timed) {
    BoxState box;
    box.style = style;
    box.text = text != nullptr ? text : "";
    box.icon = IconOfStyle(style);
    const std::string title = caption != nullptr ? caption : "Error";
    HDC screen = GetDC(0);
    if (screen == 0) return 0;
    box.layout = PlanBox(screen, box.text, title, style, box.icon);
    ReleaseDC(0, screen);

    const HWND topOwner = TopLevelOf(owner);
    const HWND previouslyActive = GetActiveWindow();
    // A press held elsewhere would keep the mouse from the box: it is cancelled, as Windows
    // cancels modes when a box comes up.
    if (HWND captured = GetCapture(); captured != 0) SendMessage(captured, WM_CANCELMODE, 0, 0);
    if (GetCapture() != 0) ReleaseCapture();
    ShownBox shown(box);
    const std::vector<HWND> disabled = DisableForBox(topOwner, style);
    if (CreateBox(box, topOwner, title) == 0) {
        EnableAgain(disabled);
        Sys().Log().Error("MessageBox: the box's window could not be made; it takes its default button");
        return 0;
    }
    ShowWindow(box.hwnd, SW_SHOWNORMAL);
    SetActiveWindow(box.hwnd);
    if (HWND button = GetDlgItem(box.hwnd, DefaultButton(style)); button != 0) SetFocus(button);

    // The timed answer comes as the button's own command would, through the box's queue.
    AlarmQueue::AlarmId answerAlarm = 0;
    if (timed != nullptr) {
        const HWND hwnd = box.hwnd;
        const int answer = timed->answer;
        answerAlarm = Sys().Alarms().At(Sys().GetClock().NowMs() + timed->afterMs,
                                        [hwnd, answer] { PostMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(answer), 0); });
    }
    RunBoxLoop(box);
    if (answerAlarm != 0) Sys().Alarms().Cancel(answerAlarm);

    // The owner is enabled before the box goes, so that activation can return to it.
    EnableAgain(disabled);
    if (IsWindow(box.hwnd)) DestroyWindow(box.hwnd);
    if (previouslyActive != 0 && IsWindow(previouslyActive)) SetActiveWindow(previouslyActive);
    return box.answer;
}

HWND ShownMessageBox() {
    const std::vector<BoxState*>& boxes = ShownBoxes();
    return boxes.empty() ? 0 : boxes.back()->hwnd;
}

}  // namespace platform::user
