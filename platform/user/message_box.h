// message_box.h: how message boxes are answered, since nobody sits at the machine.
// Order: the next answer queued for boxes (a scenario's `answer yes`, a test's AnswerNextBox);
// else the machine's configured answer (MachineConfig::messageBoxAnswer) when the box has that
// button; else the box's default button (MB_DEFBUTTONn), as a person pressing Enter would.
// A queued answer always belongs to the next box: when that box lacks the button, the box gets
// its default button and the mismatch is logged as an error, so a scenario out of step shows.
// A queued answer may also say how long the box stays up before it is given (a recorded
// person's `answer no after 1800`): that box is drawn and runs its loop for that long, timers
// and alarms going on beneath it, so that a replay spends the time the person spent reading.
// Elsewhere: the flat call and its event (message_box_api.cpp, platform/api/user_msgbox.h); the
// box a person answers instead, when one sits at the machine (message_box_window.h).
#pragma once

#include <cstdint>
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
    // Queues a button id (IDOK, IDYES, IDNO...) for the next box, given `holdMs` after it shows.
    void Queue(int answer, std::uint64_t holdMs = 0) { m_queued.push_back({answer, holdMs}); }
    std::size_t Pending() const { return m_queued.size(); }
    // How long the next box stays up before its queued answer; 0 when it is answered at once.
    std::uint64_t NextHold() const { return m_queued.empty() ? 0 : m_queued.front().holdMs; }
    // Takes the answer for a box of that style, by the order above; `configured` 0: none.
    int Answer(UINT style, int configured);

    // Every box answered on this machine, in order, so that whoever runs it can say what the
    // person would have read.
    void Record(AnsweredBox box) { m_answered.push_back(std::move(box)); }
    const std::vector<AnsweredBox>& Answered() const { return m_answered; }

private:
    struct Queued {
        int answer;
        std::uint64_t holdMs;
    };
    std::deque<Queued> m_queued;
    std::vector<AnsweredBox> m_answered;
};

}  // namespace platform::user
