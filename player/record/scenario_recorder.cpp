// scenario_recorder.cpp: lines as the person's input comes, answers put in as boxes close.
#include "player/record/scenario_recorder.h"

#include "platform/core/clock.h"
#include "platform/user/message_box_window.h"
#include "player/scenario/setting_words.h"

namespace player {

namespace {

// The message box's window class, as its window events name it.
constexpr std::string_view BOX_CLASS = "#32770";

std::string Point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// A text as the scenario's quoted word: quotes and backslashes behind a backslash.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

}  // namespace

std::vector<std::string> SettingLines(const platform::MachineConfig& config) {
    std::string waves = "wave-devices";
    for (const std::string& name : config.waveDevices) waves += " " + Quoted(name);
    if (config.waveDevices.empty()) waves += " none";
    return {std::string("display ") + DisplayModeWord(config.display),
            std::string("fonts ") + FontSettingWord(config.fonts), waves,
            std::string("video ") + (config.aviVideo && config.mpegVideo ? "yes" : "no")};
}

void ScenarioRecorder::Booted(const platform::MachineConfig& config, const platform::Clock& clock) {
    m_clock = &clock;
    m_lines = {"# What a person did at korivan-player's window, recorded with --record. Replay it with",
               "# korivan-player --scenario FILE (and the same --title, --drive and --windows-dir, if any).",
               "# wait-until: the machine clock's milliseconds since it booted, when the next input came.",
               "# answer ... after MS: how long the person took to answer the message box the next input",
               "# brings up."};
    for (std::string& line : SettingLines(config)) m_lines.push_back(std::move(line));
    m_lines.push_back("start");  // at the boot's moment, which is the replay's too
    m_answerSlot = m_lines.size() - 1;
}

std::uint64_t ScenarioRecorder::Now() const { return m_clock != nullptr ? m_clock->NowMs() : 0; }

void ScenarioRecorder::Written(const platform::Event& event) {
    m_next.Written(event);
    if (m_clock == nullptr) return;
    if (event.Name() == "window" && event.Text("op") == "show" && event.Text("class") == BOX_CLASS) {
        BoxShown();
    } else if (event.Name() == "msgbox") {
        BoxAnswered(event.Text("answer").value_or("ok"));
    }
}

// A box's window is shown once, when the box comes up; it is then the innermost box.
void ScenarioRecorder::BoxShown() {
    HWND box = platform::user::ShownMessageBox();
    if (box == 0 || (!m_boxes.empty() && m_boxes.back().hwnd == box)) return;
    m_boxes.push_back({box, Now()});
}

// Boxes answered at once (a configured answer) were never shown: they are answered at once again.
void ScenarioRecorder::BoxAnswered(const std::string& answer) {
    std::string line = "answer " + answer;
    if (!m_boxes.empty()) {
        std::uint64_t held = Now() - m_boxes.back().at;
        m_boxes.pop_back();
        if (held > 0) line += " after " + std::to_string(held);
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(m_answerSlot), std::move(line));
    if (m_heldMoveLine && *m_heldMoveLine >= m_answerSlot) ++*m_heldMoveLine;
    ++m_answerSlot;  // the next box's answer comes after this one
}

void ScenarioRecorder::Write(std::string line, std::uint64_t at) {
    if (at > m_writtenUntil) {
        m_lines.push_back("wait-until " + std::to_string(at));
        m_writtenUntil = at;
        m_heldMoveLine.reset();
    }
    m_lines.push_back(std::move(line));
}

void ScenarioRecorder::WriteAction(std::string line) {
    Write(std::move(line), Now());
    m_answerSlot = m_lines.size() - 1;
    m_heldMoveLine.reset();
}

void ScenarioRecorder::FlushMove() {
    if (!m_pendingMove) return;
    PendingMove move = *m_pendingMove;
    m_pendingMove.reset();
    Write("move " + Point(move.x, move.y), move.at);
    m_answerSlot = m_lines.size() - 1;
}

void ScenarioRecorder::Frame(HCURSOR cursor) {
    if (cursor != m_cursor && m_pendingMove && !ABoxIsUp()) FlushMove();
    m_cursor = cursor;
}

void ScenarioRecorder::Move(int x, int y) {
    if (ABoxIsUp()) return;
    if (!m_leftHeld && !m_rightHeld) {
        m_pendingMove = PendingMove{x, y, Now()};
        return;
    }
    // With a button held every frame's position counts, the last of the frame for all of it.
    if (m_heldMoveLine && Now() == m_writtenUntil) {
        m_lines[*m_heldMoveLine] = "move " + Point(x, y);
        return;
    }
    WriteAction("move " + Point(x, y));
    m_heldMoveLine = m_lines.size() - 1;
}

void ScenarioRecorder::Press(int x, int y, MouseButtonKind button) {
    if (ABoxIsUp()) return;
    FlushMove();
    bool right = button == MouseButtonKind::Right;
    (right ? m_rightHeld : m_leftHeld) = true;
    WriteAction(std::string(right ? "rpress " : "press ") + Point(x, y));
}

void ScenarioRecorder::Release(int x, int y, MouseButtonKind button) {
    bool right = button == MouseButtonKind::Right;
    bool& held = right ? m_rightHeld : m_leftHeld;
    // A release whose press went to a box (or was never seen) is the box's too; one that comes
    // while a box is up goes to the box.
    if (ABoxIsUp() || !held) {
        held = false;
        return;
    }
    FlushMove();
    held = false;
    WriteAction(std::string(right ? "rrelease " : "release ") + Point(x, y));
}

void ScenarioRecorder::Key(std::string_view name) {
    if (ABoxIsUp()) return;
    FlushMove();
    WriteAction("key " + std::string(name));
}

void ScenarioRecorder::Close() {
    if (ABoxIsUp()) return;
    FlushMove();
    WriteAction("close");
}

bool ScenarioRecorder::Screenshot(std::string_view name) {
    if (ABoxIsUp()) return false;
    FlushMove();
    Write("screenshot " + std::string(name), Now());
    return true;
}

std::string ScenarioRecorder::Text() const {
    std::string text;
    for (const std::string& line : m_lines) text += line + "\n";
    if (Now() > m_writtenUntil) text += "wait-until " + std::to_string(Now()) + "\n";
    return text + "quit\n";
}

}  // namespace player
