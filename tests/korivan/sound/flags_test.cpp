// flags_test.cpp: flags as a title uses them: set with SFWC (and its macro run), tested with IF,
// cleared with DF; names compared as the atom table compares them; a full table; atoms other
// programs own; and nothing left set, or held in the atom table, once the instance detaches.
#include <gtest/gtest.h>

#include <string>

#include "korivan/sound/flags.h"
#include "platform/kernel/atom_table.h"
#include "platform/kernel/kernel_state.h"
#include "tests/korivan/event_fields.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

// The machine's atom table, as another program sees it, with each atom's reference count.
platform::kernel::AtomTable& Atoms() { return platform::kernel::Kernel().Atoms(); }

class FlagsTest : public LibraryFixture {
protected:
    LONG IsSet(const std::string& name) { return Macro("IF(hwndContext, \"" + name + "\")"); }
    void Save(const std::string& name, const std::string& macro = "") {
        Macro("SFWC(hwndContext, \"" + name + "\", `" + macro + "')");
    }
    void Delete(const std::string& name) { Macro("DF(hwndContext, \"" + name + "\")"); }
    // How many macros the library handed to Viewer since the mark.
    std::size_t LibraryMacrosSince(std::size_t mark) const {
        std::size_t count = 0;
        for (const std::string& line : LogLinesSince(mark, "\"ev\":\"macro\""))
            count += EventString(line, "from") == "library" ? 1 : 0;
        return count;
    }
};

TEST_F(FlagsTest, NamesIgnoreCaseAsTheAtomTableDoes) {
    EXPECT_EQ(IsSet("A"), 0);
    Save("A");
    EXPECT_EQ(IsSet("a"), 1);
    EXPECT_EQ(IsSet("A"), 1);
    EXPECT_EQ(IsSet("B"), 0);
}

TEST_F(FlagsTest, AFlagSavedTwiceNeedsTwoDeletes) {
    Save("Seen");
    Save("SEEN");
    EXPECT_EQ(Atoms().References(Atoms().Find("seen")), 2u);
    Delete("seen");
    EXPECT_EQ(IsSet("Seen"), 1);
    Delete("Seen");
    EXPECT_EQ(IsSet("Seen"), 0);
    Delete("Seen");
    EXPECT_EQ(IsSet("Seen"), 0) << "deleting a flag that is not set does nothing";
    EXPECT_EQ(Atoms().Find("Seen"), 0) << "both references were given back";
}

TEST_F(FlagsTest, SavingRunsTheMacroInViewer) {
    std::size_t mark = LogSize();
    Save("Visited", "SFWC(hwndContext, \"Chained\", \"\")");
    EXPECT_EQ(IsSet("Chained"), 1) << "the macro ran, after its flag was set";
    EXPECT_EQ(LibraryMacrosSince(mark), 1u);
}

TEST_F(FlagsTest, AFullTableSetsNothingAndRunsNoMacro) {
    for (int i = 0; i < 20; ++i) Save("F" + std::to_string(i));
    std::size_t mark = LogSize();
    Save("Late", "SFWC(hwndContext, \"Chained\", \"\")");
    EXPECT_EQ(IsSet("Late"), 0);
    EXPECT_EQ(IsSet("Chained"), 0);
    EXPECT_EQ(LibraryMacrosSince(mark), 0u);
    EXPECT_EQ(Atoms().Find("Late"), 0) << "no atom reference is left behind for a flag not set";
    Delete("F7");
    Save("Late");
    EXPECT_EQ(IsSet("Late"), 1) << "a freed slot takes the next flag";
}

TEST_F(FlagsTest, ANameAnotherProgramAddedIsNotAFlag) {
    ATOM theirs = Atoms().Add("Elsewhere");
    ASSERT_NE(theirs, 0);
    EXPECT_EQ(IsSet("Elsewhere"), 0);
    Delete("Elsewhere");
    EXPECT_EQ(Atoms().Find("Elsewhere"), theirs) << "their reference is not taken away";
    Atoms().Delete(theirs);
}

TEST_F(FlagsTest, RefusedNamesAndInstances) {
    Save("");
    EXPECT_EQ(IsSet(""), 0);
    EXPECT_EQ(KRVSAVEFLAGWITHCMD(Main(), nullptr, "Exit()"), 0);
    EXPECT_EQ(KRVISFLAG(Main(), nullptr), 0);
    KRVSAVEFLAGWITHCMD(GetDesktopWindow(), "Desk", nullptr);
    EXPECT_EQ(Atoms().Find("Desk"), 0) << "a window of no instance the library serves sets nothing";
    for (ATOM slot : InstanceSlot().flagAtoms) EXPECT_EQ(slot, 0);
}

TEST_F(FlagsTest, NothingSurvivesDetach) {
    Save("Kept");
    Save("Kept");
    Save("Other");
    m_viewer->Close();
    EXPECT_EQ(Atoms().Find("Kept"), 0) << "every reference was given back";
    EXPECT_EQ(Atoms().Find("Other"), 0);
    m_viewer = StartSecondInstance();
    ASSERT_NE(m_viewer, nullptr);
    EXPECT_EQ(IsSet("Kept"), 0);
    EXPECT_EQ(IsSet("Other"), 0);
}

}  // namespace
}  // namespace korivantest
