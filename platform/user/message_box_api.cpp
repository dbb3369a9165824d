// message_box_api.cpp: MessageBox and MessageBeep. Headless, a box is an event and an answer:
// nothing is drawn and no time passes, so a box never holds up the virtual clock, unless its
// queued answer says how long it stays up (then it is drawn and answered when that time is up,
// as the person whose run was recorded answered it). With a person
// at the machine (MachineConfig::interactiveMessageBoxes) a box that has no queued or configured
// answer is shown and waits for the person (message_box_window.h); the event follows the answer.
#include "platform/api/user_msgbox.h"
#include "platform/api/user_windows.h"
#include "platform/core/system.h"
#include "platform/user/message_box.h"
#include "platform/user/message_box_window.h"
#include "platform/user/user_state.h"

namespace {

bool APersonAnswers() {
    const platform::MachineConfig& config = platform::Sys().Config();
    return config.interactiveMessageBoxes && config.messageBoxAnswer == 0 &&
           platform::user::User().Answers().Pending() == 0;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    using namespace platform;
    if (owner != 0 && !IsWindow(owner)) {
        Sys().Log().Error("MessageBox: the owner window is not a window");
        return 0;
    }
    user::MessageBoxAnswers& answers = user::User().Answers();
    int answer = 0;
    if (std::uint64_t hold = answers.NextHold(); hold > 0) {
        const user::TimedAnswer timed{answers.Answer(style, Sys().Config().messageBoxAnswer), hold};
        answer = user::RunMessageBoxWindow(owner, text, caption, style, &timed);
        if (answer == 0) answer = timed.answer;
    } else if (APersonAnswers()) {
        answer = user::RunMessageBoxWindow(owner, text, caption, style);
    }
    // A box that could not be shown is answered as though nobody were there.
    if (answer == 0) answer = answers.Answer(style, Sys().Config().messageBoxAnswer);
    user::AnsweredBox box{caption != nullptr ? caption : "Error", text != nullptr ? text : "", style, answer};
    Sys().Log().Write(Event("msgbox")
                          .Int("owner", owner)
                          .Str("caption", box.caption)
                          .Str("text", box.text)
                          .Int("style", style)
                          .Str("answer", user::AnswerName(answer)));
    answers.Record(std::move(box));
    return answer;
}

// The machine has no speaker to beep with, and a beep is not an effect titles depend on.
void MessageBeep(UINT) {}
