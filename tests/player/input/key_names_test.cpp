// key_names_test.cpp: key names as scenarios and the window write them.
#include "player/input/key_names.h"

#include <gtest/gtest.h>

#include "platform/api/user_input.h"

namespace player {
namespace {

struct KeyCase {
    const char* name;
    WPARAM key;
    bool ctrl, alt, shift;
};

TEST(KeyNames, ReadsKeysWithTheirModifiersInAnyOrderAndCase) {
    const KeyCase cases[] = {
        {"a", 'A', false, false, false},
        {"Z", 'Z', false, false, false},
        {"7", '7', false, false, false},
        {"escape", VK_ESCAPE, false, false, false},
        {"esc", VK_ESCAPE, false, false, false},
        {"space", VK_SPACE, false, false, false},
        {"f1", VK_F1, false, false, false},
        {"f12", VK_F12, false, false, false},
        {"alt+f4", VK_F4, false, true, false},
        {"alt+tab", VK_TAB, false, true, false},
        {"alt+shift+tab", VK_TAB, false, true, true},
        {"shift+alt+tab", VK_TAB, false, true, true},
        {"ctrl+esc", VK_ESCAPE, true, false, false},
        {"CTRL+Escape", VK_ESCAPE, true, false, false},
        {"alt", VK_MENU, false, false, false},
        {"insert", VK_INSERT, false, false, false},
    };
    for (const KeyCase& c : cases) {
        std::optional<KeyChord> chord = ParseKeyName(c.name);
        ASSERT_TRUE(chord) << c.name;
        EXPECT_EQ(chord->key, c.key) << c.name;
        EXPECT_EQ(chord->ctrl, c.ctrl) << c.name;
        EXPECT_EQ(chord->alt, c.alt) << c.name;
        EXPECT_EQ(chord->shift, c.shift) << c.name;
    }
}

TEST(KeyNames, RefusesWhatIsNoKey) {
    for (const char* name : {"", "f0", "f13", "f1x", "altf4", "alt+", "+a", "alt+alt+a", "meta+a", "ab", "ctrl"})
        EXPECT_FALSE(IsKeyName(name)) << name;
}

}  // namespace
}  // namespace player
