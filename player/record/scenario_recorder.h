// scenario_recorder.h: what a person does at the player's window, written as a scenario that
// replays it: headless, the replay gives the machine the same input at the same moments on its
// clock, so the title does the same things in the same order and ends on the same screen.
//
// What is recorded, and why that makes the replay exact:
// - Every input at the moment it reached the machine (the machine clock's milliseconds since
//   boot, as `wait-until T` before it): on the virtual clock of a replay the title's timers,
//   sounds and videos then stand where they stood in the person's run when the input came.
// - Presses and releases of both buttons, keys, and the close box (`close`). Moves only where
//   they matter: with a button held (a drag, a button left before its release), the last
//   before any other input, and any after which the machine showed another cursor (hover
//   feedback). Each frame's moves are one move, since the machine takes them together.
// - Message boxes by their answers, not by the clicks and keys that went to them (those are not
//   written): `answer BUTTON after MS` queued before the input that brought the box up, so the
//   replay draws the box, keeps it up as long as the person read it, and gives their answer.
// - F12's screenshots as `screenshot NAME` at their moment (one taken while a message box is up
//   is not recorded: a replay cannot stop inside the box's loop). F11 is the window's own.
// At its head: the machine's settings in effect (display, fonts, wave devices, video) and
// `start`; at its end, the moment the run ended and `quit`.
// Elsewhere: the window delivering the input (window_stage.h); answers held on screen
// (platform/user/message_box.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/win_types.h"
#include "platform/core/event_log.h"
#include "platform/core/machine_config.h"
#include "player/input/machine_input.h"

namespace player {

class ScenarioRecorder final : public platform::EventObserver {
public:
    // Every event goes on to `next` (the run's tally), which must outlive the recorder.
    explicit ScenarioRecorder(platform::EventObserver& next) : m_next(next) {}

    // The machine has booted with `config`; its clock tells the moments of the events that follow.
    void Booted(const platform::MachineConfig& config, const platform::Clock& clock);
    // The events of the run: message boxes shown and answered.
    void Written(const platform::Event& event) override;

    // Each frame of the window, before its input: the cursor the machine shows now.
    void Frame(HCURSOR cursor);
    // The person's input, as it is handed to the machine.
    void Move(int x, int y);
    void Press(int x, int y, MouseButtonKind button);
    void Release(int x, int y, MouseButtonKind button);
    void Key(std::string_view name);
    void Close();
    // F12 wrote `name` into the output folder; false when it is not recorded (a box was up).
    bool Screenshot(std::string_view name);

    // The scenario, ending at the present moment.
    std::string Text() const;

private:
    struct PendingMove {
        int x;
        int y;
        std::uint64_t at;
    };
    struct ShownBox {
        HWND hwnd;
        std::uint64_t at;
    };

    std::uint64_t Now() const;
    bool ABoxIsUp() const { return !m_boxes.empty(); }
    // Writes `line` at moment `at`, after a wait-until when time has passed since the last.
    void Write(std::string line, std::uint64_t at);
    // Writes an input that makes the machine act: the next box's answer goes before it.
    void WriteAction(std::string line);
    void FlushMove();
    void BoxShown();
    void BoxAnswered(const std::string& answer);

    platform::EventObserver& m_next;
    const platform::Clock* m_clock = nullptr;
    std::vector<std::string> m_lines;
    std::uint64_t m_writtenUntil = 0;  // the moment of the last wait-until
    std::size_t m_answerSlot = 0;      // where the next box's answer line goes
    // The move written with a button held, at the last wait-until's moment: a later move of that
    // moment takes its place.
    std::optional<std::size_t> m_heldMoveLine;
    std::optional<PendingMove> m_pendingMove;
    bool m_leftHeld = false;
    bool m_rightHeld = false;
    HCURSOR m_cursor = 0;
    std::vector<ShownBox> m_boxes;
};

// The scenario lines that set `config`'s settings: "display palette", "wave-devices \"A\""...
std::vector<std::string> SettingLines(const platform::MachineConfig& config);

}  // namespace player
