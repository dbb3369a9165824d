// message_box.cpp: the buttons of each box type and the choice of an answer.
#include "platform/user/message_box.h"

#include <string>

#include "platform/api/user_dialogs.h"
#include "platform/api/user_msgbox.h"
#include "platform/core/system.h"

namespace platform::user {

namespace {

constexpr int OK_BUTTONS[] = {IDOK};
constexpr int OK_CANCEL_BUTTONS[] = {IDOK, IDCANCEL};
constexpr int ABORT_RETRY_IGNORE_BUTTONS[] = {IDABORT, IDRETRY, IDIGNORE};
constexpr int YES_NO_CANCEL_BUTTONS[] = {IDYES, IDNO, IDCANCEL};
constexpr int YES_NO_BUTTONS[] = {IDYES, IDNO};
constexpr int RETRY_CANCEL_BUTTONS[] = {IDRETRY, IDCANCEL};

constexpr const char* ANSWER_NAMES[] = {"none", "ok", "cancel", "abort", "retry", "ignore", "yes", "no"};

}  // namespace

std::span<const int> ButtonsOf(UINT style) {
    switch (style & MB_TYPEMASK) {
        case MB_OKCANCEL: return OK_CANCEL_BUTTONS;
        case MB_ABORTRETRYIGNORE: return ABORT_RETRY_IGNORE_BUTTONS;
        case MB_YESNOCANCEL: return YES_NO_CANCEL_BUTTONS;
        case MB_YESNO: return YES_NO_BUTTONS;
        case MB_RETRYCANCEL: return RETRY_CANCEL_BUTTONS;
        default: return OK_BUTTONS;
    }
}

bool HasButton(UINT style, int answer) {
    for (int button : ButtonsOf(style)) {
        if (button == answer) return true;
    }
    return false;
}

int DefaultButton(UINT style) {
    std::span<const int> buttons = ButtonsOf(style);
    std::size_t index = (style & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons[0];
}

const char* AnswerName(int answer) {
    if (answer < IDOK || answer > IDNO) return ANSWER_NAMES[0];
    return ANSWER_NAMES[answer];
}

int MessageBoxAnswers::Answer(UINT style, int configured) {
    if (!m_queued.empty()) {
        int queued = m_queued.front().answer;
        m_queued.pop_front();
        if (HasButton(style, queued)) return queued;
        Sys().Log().Error(std::string("the answer \"") + AnswerName(queued) +
                          "\" was queued for a message box without that button; it got its default button");
        return DefaultButton(style);
    }
    if (configured != 0 && HasButton(style, configured)) return configured;
    return DefaultButton(style);
}

}  // namespace platform::user
