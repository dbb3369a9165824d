// atoms_test.cpp: global atoms are one per name whatever its case, counted per add, removed at
// zero, limited to 255 characters, and integer atoms are taken from their numbers.
#include "platform/kernel/atom_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/api/kernel_atoms.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"
#include "tests/support/log_lines.h"

namespace platform::kernel {
namespace {

std::size_t ErrorLines() { return testsupport::EventLinesSince(0, "error").size(); }

TEST(GlobalAtoms, NamesDifferingOnlyInCaseShareOneStringAtom) {
    Machine machine;
    static const struct {
        const char* name;
        const char* first;
        const char* second;
    } cases[] = {
        {"ASCII", "ShowPaused", "SHOWPAUSED"},
        {"accented letters", "caf\xE9", "CAF\xC9"},
        {"y diaeresis", "\xFF", "\x9F"},
        {"digits and punctuation", "a-1_b", "A-1_B"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ATOM atom = GlobalAddAtom(row.first);
        EXPECT_GE(atom, 0xC000);
        EXPECT_EQ(GlobalAddAtom(row.second), atom);
        EXPECT_EQ(GlobalFindAtom(row.second), atom);
        EXPECT_EQ(Kernel().Atoms().References(atom), 2u);
        // The name keeps the case it was first added with.
        char name[32];
        EXPECT_EQ(GlobalGetAtomName(atom, name, sizeof name), std::string(row.first).size());
        EXPECT_STREQ(name, row.first);
    }
    EXPECT_NE(GlobalFindAtom("ShowPaused"), GlobalFindAtom("ShowPause"));
    EXPECT_TRUE(Kernel().Atoms().CheckInvariants());
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST(GlobalAtoms, EachAddTakesAReferenceAndTheLastDeleteRemovesTheName) {
    Machine machine;
    ATOM atom = GlobalAddAtom("flag");
    GlobalAddAtom("FLAG");
    GlobalAddAtom("Flag");
    EXPECT_EQ(Kernel().Atoms().References(atom), 3u);
    EXPECT_EQ(GlobalFindAtom("flag"), atom);
    EXPECT_EQ(Kernel().Atoms().References(atom), 3u);  // finding takes no reference

    EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    EXPECT_EQ(GlobalFindAtom("flag"), atom);  // one reference left
    EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    EXPECT_EQ(GlobalFindAtom("flag"), 0);
    EXPECT_EQ(Kernel().Atoms().Count(), 0u);
    EXPECT_EQ(ErrorLines(), 0u);

    // Deleting once more is refused: the atom is answered and the refusal logged.
    EXPECT_EQ(GlobalDeleteAtom(atom), atom);
    EXPECT_EQ(ErrorLines(), 1u);
    // Adding the name again gives a fresh atom, so the stale one stays unknown.
    ATOM again = GlobalAddAtom("flag");
    EXPECT_NE(again, 0);
    EXPECT_NE(again, atom);
    EXPECT_EQ(GlobalDeleteAtom(atom), atom);
    EXPECT_EQ(GlobalFindAtom("flag"), again);
}

TEST(GlobalAtoms, NamesUpTo255CharactersFit) {
    Machine machine;
    static const struct {
        const char* name;
        std::size_t length;
        bool accepted;
    } cases[] = {
        {"one character", 1, true},
        {"255 characters", 255, true},
        {"256 characters", 256, false},
        {"a thousand characters", 1000, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::string name(row.length, 'n');
        name[0] = static_cast<char>('a' + row.length % 26);  // each row its own name
        std::size_t before = ErrorLines();
        ATOM atom = GlobalAddAtom(name.c_str());
        EXPECT_EQ(atom != 0, row.accepted);
        EXPECT_EQ(GlobalFindAtom(name.c_str()), atom);
        EXPECT_EQ(ErrorLines() - before, row.accepted ? 0u : 2u);
        if (row.accepted) {
            char back[300];
            EXPECT_EQ(GlobalGetAtomName(atom, back, sizeof back), row.length);
            EXPECT_EQ(std::string(back), name);
        }
    }
}

TEST(GlobalAtoms, IntegerAtomsAreTheirNumbersAndAreNotCounted) {
    Machine machine;
    static const struct {
        const char* name;
        const char* text;
        ATOM atom;
    } cases[] = {
        {"smallest", "#1", 1},
        {"decimal", "#123", 123},
        {"leading zeros", "#000042", 42},
        {"largest", "#49151", 0xBFFF},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GlobalAddAtom(row.text), row.atom);
        EXPECT_EQ(GlobalFindAtom(row.text), row.atom);
        EXPECT_EQ(GlobalAddAtom(MAKEINTATOM(row.atom)), row.atom);
        EXPECT_EQ(GlobalDeleteAtom(row.atom), 0);
        EXPECT_EQ(GlobalFindAtom(row.text), row.atom);  // deleting changed nothing
        char name[16];
        GlobalGetAtomName(row.atom, name, sizeof name);
        EXPECT_EQ(std::string(name), "#" + std::to_string(row.atom));
    }
    EXPECT_EQ(Kernel().Atoms().Count(), 0u);
    // A '#' not followed by digits alone is an ordinary name.
    EXPECT_GE(GlobalAddAtom("#12a"), 0xC000);
    EXPECT_GE(GlobalAddAtom("#"), 0xC000);
}

TEST(GlobalAtoms, BadNamesAndAtomsAreRefused) {
    Machine machine;
    ATOM kept = GlobalAddAtom("kept");
    static const struct {
        const char* name;
        LPCSTR text;
    } badNames[] = {
        {"null", nullptr},
        {"empty", ""},
        {"integer zero", "#0"},
        {"integer out of range", "#49152"},
        {"integer far out of range", "#99999999999999999999"},
        {"MAKEINTATOM in the string range", MAKEINTATOM(0xC001)},
    };
    for (const auto& row : badNames) {
        SCOPED_TRACE(row.name);
        std::size_t before = ErrorLines();
        EXPECT_EQ(GlobalAddAtom(row.text), 0);
        EXPECT_EQ(GlobalFindAtom(row.text), 0);
        EXPECT_EQ(ErrorLines() - before, 2u);
    }
    EXPECT_EQ(GlobalDeleteAtom(0xC123), 0xC123);  // never added
    char name[8] = "x";
    EXPECT_EQ(GlobalGetAtomName(0xC123, name, sizeof name), 0u);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(GlobalGetAtomName(kept, nullptr, 8), 0u);
    EXPECT_EQ(Kernel().Atoms().References(kept), 1u);
    EXPECT_TRUE(Kernel().Atoms().CheckInvariants());
}

TEST(GlobalAtoms, GetAtomNameCutsToTheBuffer) {
    Machine machine;
    ATOM atom = GlobalAddAtom("DialogProp");
    char small[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(GlobalGetAtomName(atom, small, sizeof small), 4u);
    EXPECT_STREQ(small, "Dial");
}

TEST(GlobalAtoms, TheTableLivesWithTheMachine) {
    {
        Machine machine;
        GlobalAddAtom("left behind");
    }
    Machine fresh;
    EXPECT_EQ(GlobalFindAtom("left behind"), 0);
    EXPECT_EQ(Kernel().Atoms().Count(), 0u);
}

}  // namespace
}  // namespace platform::kernel
