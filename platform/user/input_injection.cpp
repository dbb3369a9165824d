// input_injection.cpp: turning a person's actions into input events on the task's queue, and
// key names into virtual keys with their modifiers.
#include "platform/user/input_injection.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/user_input.h"
#include "platform/api/user_messages.h"
#include "platform/api/user_timers.h"
#include "platform/base/upper_case.h"
#include "platform/core/system.h"
#include "platform/user/input.h"
#include "platform/user/user_state.h"

namespace platform::user {

namespace {

// A drag passes through this many points between its ends, so the windows see it move.
constexpr int DRAG_STEPS = 4;
// Not a key: the name "screensaver" stands for the screen saver's start, beyond the virtual keys.
constexpr WPARAM SCREEN_SAVER = 0x100;

struct KeyStroke {
    WPARAM key = 0;
    bool alt = false;
    bool shift = false;
    bool ctrl = false;
};

bool Queue(InputEvent event) {
    event.time = GetTickCount();
    return User().Queue().PostInput(event);
}

INT ToCoord(int v) { return static_cast<INT>(std::clamp(v, -32768, 32767)); }

bool Mouse(InputKind kind, int x, int y, MouseButton button) {
    InputEvent event;
    event.kind = kind;
    event.pt = POINT{ToCoord(x), ToCoord(y)};
    event.button = button;
    return Queue(event);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::optional<WPARAM> VirtualKeyOf(const std::string& name) {
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
        return static_cast<WPARAM>(base::ToUpperAscii(name[0]));
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f' &&
        std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int n = 0;
        for (char c : name.substr(1)) n = n * 10 + (c - '0');
        if (n >= 1 && n <= 12) return static_cast<WPARAM>(VK_F1 + n - 1);
        return std::nullopt;
    }
    static const struct {
        const char* name;
        WPARAM key;
    } named[] = {
        {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE},    {"space", VK_SPACE},   {"enter", VK_RETURN},
        {"return", VK_RETURN}, {"tab", VK_TAB},       {"backspace", VK_BACK}, {"delete", VK_DELETE},
        {"home", VK_HOME},     {"end", VK_END},       {"pageup", VK_PRIOR},  {"pagedown", VK_NEXT},
        {"left", VK_LEFT},     {"right", VK_RIGHT},   {"up", VK_UP},         {"down", VK_DOWN},
        {"alt", VK_MENU},      {"shift", VK_SHIFT},   {"ctrl", VK_CONTROL},  {"screensaver", SCREEN_SAVER},
    };
    for (const auto& entry : named) {
        if (name == entry.name) return entry.key;
    }
    return std::nullopt;
}

std::optional<KeyStroke> Parse(std::string_view text) {
    std::string rest = Lower(text);
    KeyStroke stroke;
    for (;;) {
        const std::size_t plus = rest.find('+');
        if (plus == std::string::npos || plus == 0 || plus + 1 == rest.size()) break;
        const std::string modifier = rest.substr(0, plus);
        if (modifier == "alt") {
            stroke.alt = true;
        } else if (modifier == "shift") {
            stroke.shift = true;
        } else if (modifier == "ctrl") {
            stroke.ctrl = true;
        } else {
            return std::nullopt;
        }
        rest = rest.substr(plus + 1);
    }
    std::optional<WPARAM> key = VirtualKeyOf(rest);
    if (!key) return std::nullopt;
    stroke.key = *key;
    return stroke;
}

// The key events of one stroke: modifiers down, the key down and up, modifiers up in reverse.
std::vector<InputEvent> EventsOf(const KeyStroke& stroke) {
    std::vector<WPARAM> held;
    if (stroke.ctrl && stroke.key != VK_CONTROL) held.push_back(VK_CONTROL);
    if (stroke.alt && stroke.key != VK_MENU) held.push_back(VK_MENU);
    if (stroke.shift && stroke.key != VK_SHIFT) held.push_back(VK_SHIFT);
    const bool alt = stroke.alt || stroke.key == VK_MENU;
    const bool shift = stroke.shift || stroke.key == VK_SHIFT;
    auto key = [&](InputKind kind, WPARAM vk) {
        InputEvent e;
        e.kind = kind;
        e.key = vk;
        // Alt's own press carries the Alt context as well, so it arrives as a system key.
        e.alt = alt && !(vk == VK_CONTROL);
        e.shift = shift;
        return e;
    };
    std::vector<InputEvent> events;
    for (WPARAM vk : held) events.push_back(key(InputKind::KeyDown, vk));
    events.push_back(key(InputKind::KeyDown, stroke.key));
    events.push_back(key(InputKind::KeyUp, stroke.key));
    for (auto it = held.rbegin(); it != held.rend(); ++it) events.push_back(key(InputKind::KeyUp, *it));
    return events;
}

}  // namespace

bool InjectMouseMove(int x, int y) { return Mouse(InputKind::MouseMove, x, y, MouseButton::Left); }

bool InjectButtonDown(int x, int y, MouseButton button) {
    return InjectMouseMove(x, y) && Mouse(InputKind::ButtonDown, x, y, button);
}

bool InjectButtonUp(int x, int y, MouseButton button) {
    return InjectMouseMove(x, y) && Mouse(InputKind::ButtonUp, x, y, button);
}

bool InjectClick(int x, int y, MouseButton button) {
    return InjectButtonDown(x, y, button) && Mouse(InputKind::ButtonUp, x, y, button);
}

bool InjectDrag(int x1, int y1, int x2, int y2) {
    if (!InjectButtonDown(x1, y1)) return false;
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        const int x = x1 + (x2 - x1) * step / (DRAG_STEPS + 1);
        const int y = y1 + (y2 - y1) * step / (DRAG_STEPS + 1);
        if (!InjectMouseMove(x, y)) return false;
    }
    return InjectButtonUp(x2, y2);
}

bool InjectKey(std::string_view name) {
    const std::optional<KeyStroke> stroke = Parse(name);
    const bool modified = stroke && (stroke->alt || stroke->shift || stroke->ctrl);
    if (!stroke || (stroke->key == SCREEN_SAVER && modified)) {
        Sys().Log().Error("unknown key \"" + std::string(name) + "\"");
        return false;
    }
    if (stroke->ctrl && !stroke->alt && !stroke->shift && stroke->key == VK_ESCAPE) {
        return InjectSysCommand(SC_TASKLIST);
    }
    if (stroke->key == SCREEN_SAVER) return InjectSysCommand(SC_SCREENSAVE);
    for (const InputEvent& event : EventsOf(*stroke)) {
        if (!Queue(event)) return false;
    }
    return true;
}

bool InjectSysCommand(WPARAM command, LPARAM lParam) {
    InputEvent event;
    event.kind = InputKind::SysCommand;
    event.command = command;
    event.commandParam = lParam;
    return Queue(event);
}

}  // namespace platform::user
