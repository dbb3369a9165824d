// message_box.h: how message boxes are answered, since nobody sits at the machine.
// Order: the next answer queued for boxes (a scenario's `answer yes`, a test's AnswerNextBox);
// else the machine's configured answer (MachineConfig::messageBoxAnswer) when the box has that
// button; else the box's default button (MB_DEFBUTTONn), as a person pressing Enter would.
// A queued answer always belongs to the next box: when that box lacks the button, the box gets
// its default button and the mismatch is logged as an error, so a scenario out of step shows.
// Elsewhere: the flat call and its event (message_box_api.cpp, platform/api/user_msgbox.h); the
// box a person answers instead, when one sits at the machine (message_box_window.h).
#pragma once

#include <deque>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/api/win_types.h"

namespace platform::user {

// The buttons of a box of that style, left to right (IDOK...); MB_OK's for an unknown type.
std::span<const int> ButtonsOf(UINT style);
bool HasButton(UINT style, int answer);
// The button MB_DEFBUTTONn names; the first when the box has fewer buttons.
int DefaultButton(UINT style);
// "ok", "cancel", "abort", "retry", "ignore", "yes", "no"; "none" for anything else.
const char* AnswerName(int answer);

// A box as it was shown, and the button that answered it.
struct AnsweredBox {
    std::string caption;
    std::string text;
    UINT style = 0;
    int answer = 0;
};

class MessageBoxAnswers {
public:
    // Queues a button id (IDOK, IDYES, IDNO...) for the next box.
    void Queue(int answer) { m_queued.push_back(answer); }
    std::size_t Pending() const { return m_queued.size(); }
    // Takes the answer for a box of that style, by the order above; `configured` 0: none.
    int Answer(UINT style, int configured);

    // Every box answered on this machine, in order, so that whoever runs it can say what the
    // person would have read.
    void Record(AnsweredBox box) { m_answered.push_back(std::move(box)); }
    const std::vector<AnsweredBox>& Answered() const { return m_answered; }

private:
    std::deque<int> m_queued;
    std::vector<AnsweredBox> m_answered;
};

}  // namespace platform::user
