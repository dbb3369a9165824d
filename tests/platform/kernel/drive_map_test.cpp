// drive_map_test.cpp: DOS paths find host entries ignoring case, and never anything outside the
// folder their drive is mapped to.
#include "platform/kernel/drive_map.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace platform::kernel {
namespace {

namespace fs = std::filesystem;

// A drive C: over tree/c, with an outside folder beside it that no DOS path may reach.
class DriveMapTest : public ::testing::Test {
protected:
    DriveMapTest() {
        tree.Write("c/Title/Pics/Sky.bmp", "sky");
        tree.Write("c/Title/readme.txt", "readme");
        tree.Write("outside/secret.txt", "secret");
        tree.Write("c2/other.txt", "sibling");  // starts like the drive's folder name
        tree.Link("c/leak.txt", tree / "outside/secret.txt");
        tree.Link("c/outdir", tree / "outside");
        tree.Link("c/sibling", "../c2");
        tree.Link("c/dangling.txt", tree / "c/nothing-here");
        tree.Link("c/alias", "Title");
    }

    DosPath Path(char drive, std::initializer_list<const char*> parts) {
        DosPath path{drive, {}};
        for (const char* part : parts) path.parts.emplace_back(part);
        return path;
    }

    testsupport::TempFolder tree;
    DriveMap drives{{{'c', tree / "c"}, {'E', tree / "missing"}}};
};

TEST_F(DriveMapTest, FindsEachPartIgnoringCase) {
    HostEntry file = drives.Find(Path('C', {"TITLE", "PICS", "SKY.BMP"}));
    ASSERT_EQ(file.error, DosError::None);
    EXPECT_EQ(file.host, fs::canonical(tree / "c/Title/Pics/Sky.bmp"));
    EXPECT_FALSE(file.isFolder);

    HostEntry folder = drives.Find(Path('C', {"TITLE", "PICS"}));
    ASSERT_EQ(folder.error, DosError::None);
    EXPECT_TRUE(folder.isFolder);

    HostEntry root = drives.Find(Path('C', {}));
    ASSERT_EQ(root.error, DosError::None);
    EXPECT_EQ(root.host, fs::canonical(tree / "c"));
}

TEST_F(DriveMapTest, PrefersTheUpperCaseSpellingThenByteOrder) {
    tree.Write("c/dup/a.txt", "lower");
    tree.Write("c/dup/A.TXT", "upper");
    tree.Write("c/dup/b.txt", "lower");
    tree.Write("c/dup/B.txt", "mixed");
    EXPECT_EQ(drives.Find(Path('C', {"DUP", "A.TXT"})).host.filename(), "A.TXT");
    EXPECT_EQ(drives.Find(Path('C', {"DUP", "B.TXT"})).host.filename(), "B.txt");
}

TEST_F(DriveMapTest, FollowsLinksThatStayInsideTheDrive) {
    HostEntry viaAlias = drives.Find(Path('C', {"ALIAS", "README.TXT"}));
    ASSERT_EQ(viaAlias.error, DosError::None);
    EXPECT_EQ(viaAlias.host, fs::canonical(tree / "c/Title/readme.txt"));

    // A drive whose folder is itself reached through a link.
    tree.Link("linked-c", tree / "c");
    DriveMap linked({{'C', tree / "linked-c"}});
    EXPECT_EQ(linked.Find(Path('C', {"TITLE", "README.TXT"})).error, DosError::None);
}

TEST_F(DriveMapTest, RefusesOrMissesBadPaths) {
    static const struct {
        const char* name;
        char drive;
        std::vector<const char*> parts;
        DosError error;
        bool refused;  // said in the log, not merely missing
    } cases[] = {
        {"missing file", 'C', {"TITLE", "NONE.BMP"}, DosError::FileNotFound, false},
        {"missing folder", 'C', {"NOPE", "X.BMP"}, DosError::PathNotFound, false},
        {"file used as a folder", 'C', {"TITLE", "README.TXT", "X"}, DosError::PathNotFound, false},
        {"dangling link", 'C', {"DANGLING.TXT"}, DosError::FileNotFound, false},
        {"unmapped drive", 'Q', {"X.TXT"}, DosError::PathNotFound, true},
        {"drive folder missing on the host", 'E', {"X.TXT"}, DosError::PathNotFound, true},
        {"link to a file outside", 'C', {"LEAK.TXT"}, DosError::AccessDenied, true},
        {"file inside a linked outside folder", 'C', {"OUTDIR", "SECRET.TXT"}, DosError::AccessDenied, true},
        {"missing file in a linked outside folder", 'C', {"OUTDIR", "NONE.TXT"}, DosError::AccessDenied, true},
        {"link to a sibling named like the drive", 'C', {"SIBLING", "OTHER.TXT"}, DosError::AccessDenied, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        DosPath path{row.drive, {}};
        for (const char* part : row.parts) path.parts.emplace_back(part);
        HostEntry entry = drives.Find(path);
        EXPECT_EQ(entry.error, row.error);
        EXPECT_EQ(!entry.refusal.empty(), row.refused);
        EXPECT_TRUE(entry.host.empty());
    }
}

// A name spelt on the host exactly as DOS spells it is found without listing its folder; it must
// pass every check a listed name passes.
TEST_F(DriveMapTest, ExactSpellingsPassTheSameChecks) {
    tree.Write("c/UPPER/INNER.TXT", "inner");
    tree.Write("c/PLAIN.TXT", "plain");
    tree.Link("c/UPLEAK.TXT", tree / "outside/secret.txt");
    tree.Link("c/UPOUT", tree / "outside");
    tree.Link("c/UPALIAS", "Title");
    tree.Link("c/UPDANGLING.TXT", tree / "c/nothing-here");
    static const struct {
        const char* name;
        std::vector<const char*> parts;
        DosError error;
        bool refused;
        const char* host;  // relative to the tree, when found
    } cases[] = {
        {"folder and file", {"UPPER", "INNER.TXT"}, DosError::None, false, "c/UPPER/INNER.TXT"},
        {"link inside the drive", {"UPALIAS", "README.TXT"}, DosError::None, false, "c/Title/readme.txt"},
        {"link to a file outside", {"UPLEAK.TXT"}, DosError::AccessDenied, true, nullptr},
        {"file inside a linked outside folder", {"UPOUT", "SECRET.TXT"}, DosError::AccessDenied, true, nullptr},
        {"dangling link", {"UPDANGLING.TXT"}, DosError::FileNotFound, false, nullptr},
        {"file used as a folder", {"PLAIN.TXT", "X"}, DosError::PathNotFound, false, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        DosPath path{'C', {}};
        for (const char* part : row.parts) path.parts.emplace_back(part);
        HostEntry entry = drives.Find(path);
        EXPECT_EQ(entry.error, row.error);
        EXPECT_EQ(!entry.refusal.empty(), row.refused);
        EXPECT_EQ(entry.host, row.host != nullptr ? fs::canonical(tree / row.host) : fs::path());
        EXPECT_FALSE(entry.isFolder);
    }
    EXPECT_TRUE(drives.Find(Path('C', {"UPOUT"})).host.empty());
    EXPECT_TRUE(drives.Find(Path('C', {"UPALIAS"})).isFolder);
}

// Listings are kept from one search to the next only while their folders stay as they were:
// once the folders are older than the clock's coarseness (so that their listings are kept), a
// name added, a file turned into a link to outside and a link turned to point outside are each
// seen by the next search, through the same drive map.
TEST_F(DriveMapTest, KeptListingsFollowTheHost) {
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
    ASSERT_EQ(drives.Find(Path('C', {"TITLE", "README.TXT"})).error, DosError::None);
    ASSERT_EQ(drives.Find(Path('C', {"TITLE", "PICS", "SKY.BMP"})).error, DosError::None);
    ASSERT_EQ(drives.Find(Path('C', {"ALIAS", "README.TXT"})).error, DosError::None);
    ASSERT_EQ(drives.Find(Path('C', {"TITLE", "NOTES.TXT"})).error, DosError::FileNotFound);

    tree.Write("c/Title/Notes.txt", "added");
    fs::remove(tree / "c/Title/Pics/Sky.bmp");
    tree.Link("c/Title/Pics/Sky.bmp", tree / "outside/secret.txt");
    fs::remove(tree / "c/alias");
    tree.Link("c/alias", tree / "outside");

    HostEntry added = drives.Find(Path('C', {"TITLE", "NOTES.TXT"}));
    EXPECT_EQ(added.error, DosError::None);
    EXPECT_EQ(added.host, fs::canonical(tree / "c/Title/Notes.txt"));
    EXPECT_EQ(drives.Find(Path('C', {"TITLE", "PICS", "SKY.BMP"})).error, DosError::AccessDenied);
    EXPECT_EQ(drives.Find(Path('C', {"ALIAS", "SECRET.TXT"})).error, DosError::AccessDenied);
}

}  // namespace
}  // namespace platform::kernel
