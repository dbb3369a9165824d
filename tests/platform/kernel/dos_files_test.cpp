// dos_files_test.cpp: the DOS file calls as a title uses them: OpenFile's search, reading and
// seeking, refusals of names that would leave the mapped folders, bad handles, read faults, and
// the Windows folder.
#include "platform/kernel/dos_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/kernel_files.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"
#include "tests/support/temp_folder.h"

namespace platform::kernel {
namespace {

namespace fs = std::filesystem;

std::size_t ErrorCount() {
    std::size_t n = 0;
    for (const std::string& line : Sys().Log().Lines()) {
        if (line.find("\"ev\":\"error\"") != std::string::npos) ++n;
    }
    return n;
}

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

std::size_t OpenHostDescriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// Drive C: holds the current folder WORK, the title folder TITLE and the Windows folder WINDOWS,
// each with files that say where they are; drive D: is a second folder; "outside" is reachable
// from neither except through the links planted in C:.
class DosFilesTest : public ::testing::Test {
protected:
    DosFilesTest() {
        tree.Write("c/work/onlycur.txt", "work");
        tree.Write("c/work/ALL.TXT", "work");
        tree.Write("c/work/curwin.txt", "work");
        tree.Write("c/work/Pics/Sky.bmp", "sky");
        tree.Write("c/Title/onlyttl.txt", "title");
        tree.Write("c/Title/all.txt", "title");
        tree.Write("c/Title/ttlwin.txt", "title");
        tree.Write("c/Title/sub/intitle.txt", "title");
        tree.Write("c/windows/onlywin.txt", "windows");
        tree.Write("c/windows/all.txt", "windows");
        tree.Write("c/windows/curwin.txt", "windows");
        tree.Write("c/windows/ttlwin.txt", "windows");
        tree.Write("c/work/data.bin", Pattern(300));
        tree.Write("c/work/huge.bin", Pattern(200000));
        tree.Write("d/Data.txt", "drive d");
        tree.Write("outside/secret.txt", "secret");
        tree.Link("c/leak.txt", tree / "outside/secret.txt");
        tree.Link("c/windows/wleak.txt", tree / "outside/secret.txt");
        tree.Link("c/outdir", tree / "outside");

        MachineConfig config;
        config.drives = {{'C', tree / "c"}, {'D', tree / "d"}};
        config.currentDir = "C:\\WORK";
        config.windowsDir = "C:\\WINDOWS";
        machine = std::make_unique<Machine>(config);
        EXPECT_TRUE(SetTitleFolder("C:\\TITLE"));
    }
    ~DosFilesTest() override {
        Kernel().Files().CheckInvariants();
        machine.reset();
    }

    // Opens for reading through OpenFile and reads the whole file; "" when it cannot be opened.
    std::string ReadThrough(const char* name, OFSTRUCT& ofs) {
        HFILE file = OpenFile(name, &ofs, OF_READ);
        if (file == HFILE_ERROR) return "";
        char buffer[64] = {};
        UINT got = _lread(file, buffer, sizeof(buffer));
        EXPECT_EQ(_lclose(file), 0);
        return got == static_cast<UINT>(HFILE_ERROR) ? "" : std::string(buffer, got);
    }

    testsupport::TempFolder tree;
    std::unique_ptr<Machine> machine;
};

TEST_F(DosFilesTest, OpenFileSearchesCurrentThenTitleThenWindowsFolder) {
    static const struct {
        const char* name;
        const char* input;
        const char* path;  // null: not found
        const char* content;
        DosError error;
    } cases[] = {
        {"only in the current folder", "ONLYCUR.TXT", "C:\\WORK\\ONLYCUR.TXT", "work", DosError::None},
        {"only in the title folder", "onlyttl.txt", "C:\\TITLE\\ONLYTTL.TXT", "title", DosError::None},
        {"only in the Windows folder", "OnlyWin.Txt", "C:\\WINDOWS\\ONLYWIN.TXT", "windows", DosError::None},
        {"everywhere: the current folder wins", "all.txt", "C:\\WORK\\ALL.TXT", "work", DosError::None},
        {"current and Windows: current wins", "CURWIN.TXT", "C:\\WORK\\CURWIN.TXT", "work", DosError::None},
        {"title and Windows: title wins", "TTLWIN.TXT", "C:\\TITLE\\TTLWIN.TXT", "title", DosError::None},
        {"nowhere", "NONE.TXT", nullptr, "", DosError::FileNotFound},
        {"a folder part is not searched", "SUB\\INTITLE.TXT", nullptr, "", DosError::PathNotFound},
        {"relative folder from the current one", "pics/SKY.bmp", "C:\\WORK\\PICS\\SKY.BMP", "sky", DosError::None},
        {"absolute name", "c:/title/sub/INTITLE.txt", "C:\\TITLE\\SUB\\INTITLE.TXT", "title", DosError::None},
        {"another drive", "D:\\DATA.TXT", "D:\\DATA.TXT", "drive d", DosError::None},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        OFSTRUCT ofs;
        std::memset(&ofs, 0x55, sizeof(ofs));
        EXPECT_EQ(ReadThrough(row.input, ofs), row.content);
        EXPECT_EQ(ofs.nErrCode, static_cast<WORD>(row.error));
        EXPECT_STREQ(ofs.szPathName, row.path != nullptr ? row.path : "");
        EXPECT_EQ(ofs.cBytes, 136);
        EXPECT_EQ(OpenFileCount(), 0u);
    }
    EXPECT_EQ(ErrorCount(), 0u);  // missing files are not refusals
}

TEST_F(DosFilesTest, TitleFolderIsSetAtRunTime) {
    OFSTRUCT ofs;
    ASSERT_TRUE(SetTitleFolder(""));
    EXPECT_EQ(OpenFile("ONLYTTL.TXT", &ofs, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(ofs.nErrCode, 2);

    ASSERT_TRUE(SetTitleFolder("..\\title"));  // relative to the current folder
    EXPECT_NE(OpenFile("ONLYTTL.TXT", &ofs, OF_EXIST), HFILE_ERROR);
    EXPECT_STREQ(ofs.szPathName, "C:\\TITLE\\ONLYTTL.TXT");

    EXPECT_FALSE(SetTitleFolder("..\\..\\..\\title"));  // refused, and no title folder remains
    EXPECT_EQ(OpenFile("ONLYTTL.TXT", &ofs, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(DosFilesTest, ExistFillsTheFullPathAndClosesTheFile) {
    OFSTRUCT ofs;
    std::memset(&ofs, 0x55, sizeof(ofs));
    HFILE file = OpenFile("pics\\sky.BMP", &ofs, OF_EXIST);
    ASSERT_GT(file, 0);
    EXPECT_STREQ(ofs.szPathName, "C:\\WORK\\PICS\\SKY.BMP");
    EXPECT_EQ(ofs.cBytes, 136);
    EXPECT_NE(ofs.fFixedDisk, 0);
    EXPECT_EQ(ofs.nErrCode, 0);
    EXPECT_EQ(OpenFileCount(), 0u);
    char byte = 0;
    EXPECT_EQ(_lread(file, &byte, 1), static_cast<UINT>(HFILE_ERROR));  // already closed

    // OF_REOPEN opens the name the structure holds.
    HFILE again = OpenFile(nullptr, &ofs, OF_READ | OF_REOPEN);
    ASSERT_NE(again, HFILE_ERROR);
    char buffer[8] = {};
    EXPECT_EQ(_lread(again, buffer, sizeof(buffer)), 3);
    EXPECT_STREQ(buffer, "sky");
    EXPECT_EQ(_lclose(again), 0);
}

TEST_F(DosFilesTest, ParseFillsThePathWithoutOpening) {
    OFSTRUCT ofs;
    EXPECT_EQ(OpenFile("..\\nothere\\x.bmp", &ofs, OF_PARSE), 0);
    EXPECT_STREQ(ofs.szPathName, "C:\\NOTHERE\\X.BMP");
    EXPECT_EQ(OpenFileCount(), 0u);
    EXPECT_EQ(OpenFile("..\\..\\x.bmp", &ofs, OF_PARSE), HFILE_ERROR);
    EXPECT_EQ(ofs.nErrCode, 3);
}

TEST_F(DosFilesTest, RefusesNamesThatLeaveTheMappedFoldersAndOtherBadOpens) {
    static const std::string overlong(200, 'A');
    static const struct {
        const char* name;
        const char* input;
        UINT style;
        DosError error;
        bool logged;
    } cases[] = {
        {"empty name", "", OF_READ, DosError::FileNotFound, false},
        {"null name", nullptr, OF_READ, DosError::FileNotFound, true},
        {"dot-dot past the root", "..\\..\\..\\etc\\passwd", OF_READ, DosError::PathNotFound, true},
        {"host absolute path stays on drive C:", "/etc/passwd", OF_READ, DosError::PathNotFound, false},
        {"link to a file outside", "C:\\LEAK.TXT", OF_READ, DosError::AccessDenied, true},
        {"link outside found by the search", "WLEAK.TXT", OF_EXIST, DosError::AccessDenied, true},
        {"file in a linked outside folder", "\\OUTDIR\\SECRET.TXT", OF_READ, DosError::AccessDenied, true},
        {"unmapped drive", "Q:\\X.TXT", OF_READ, DosError::PathNotFound, true},
        {"wildcard", "*.TXT", OF_EXIST, DosError::FileNotFound, true},
        {"name longer than a DOS path", overlong.c_str(), OF_READ, DosError::PathNotFound, true},
        {"a folder", "C:\\TITLE", OF_READ, DosError::AccessDenied, false},
        {"open for writing", "ONLYCUR.TXT", OF_WRITE, DosError::AccessDenied, true},
        {"open for reading and writing", "ONLYCUR.TXT", OF_READWRITE, DosError::AccessDenied, true},
        {"create", "NEW.TXT", OF_CREATE, DosError::AccessDenied, true},
        {"delete", "ONLYCUR.TXT", OF_DELETE, DosError::AccessDenied, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::size_t errorsBefore = ErrorCount();
        OFSTRUCT ofs;
        std::memset(&ofs, 0x55, sizeof(ofs));
        EXPECT_EQ(OpenFile(row.input, &ofs, row.style), HFILE_ERROR);
        EXPECT_EQ(ofs.nErrCode, static_cast<WORD>(row.error));
        EXPECT_STREQ(ofs.szPathName, "");
        EXPECT_EQ(OpenFileCount(), 0u);
        EXPECT_EQ(ErrorCount() - errorsBefore, row.logged ? 1u : 0u);
    }
    EXPECT_TRUE(fs::exists(tree / "c/work/onlycur.txt"));
    EXPECT_FALSE(fs::exists(tree / "c/work/NEW.TXT"));
}

TEST_F(DosFilesTest, OpenFileWithoutAStructureIsRefused) {
    EXPECT_EQ(OpenFile("ONLYCUR.TXT", nullptr, OF_READ), HFILE_ERROR);
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(DosFilesTest, LopenTakesTheNameFromTheCurrentFolderOnly) {
    HFILE file = _lopen("onlycur.txt", OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(_lopen("ONLYTTL.TXT", OF_READ), HFILE_ERROR);
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(_lopen("ONLYCUR.TXT", OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(_lopen(nullptr, OF_READ), HFILE_ERROR);
    EXPECT_EQ(ErrorCount(), 2u);
}

TEST_F(DosFilesTest, SeeksFromEachOriginAndReadsStopAtTheEnd) {
    const std::string data = Pattern(300);
    static const struct {
        const char* name;
        LONG offset;
        int origin;
        LONG position;  // HFILE_ERROR: refused, the position stays at 50
        LONG readable;  // bytes a read of 16 gets from there
    } cases[] = {
        {"start", 0, 0, 0, 16},
        {"from the start", 120, 0, 120, 16},
        {"nowhere from the current position", 0, 1, 50, 16},
        {"forward from the current position", 10, 1, 60, 16},
        {"back from the current position", -50, 1, 0, 16},
        {"the end", 0, 2, 300, 0},
        {"back from the end, a short read", -5, 2, 295, 5},
        {"past the end", 1000, 0, 1000, 0},
        {"past the end from the end", 1, 2, 301, 0},
        {"before the start", -1, 0, HFILE_ERROR, 16},
        {"before the start from the current position", -51, 1, HFILE_ERROR, 16},
        {"before the start from the end", -301, 2, HFILE_ERROR, 16},
        {"beyond 32 bits from the end", 0x7FFFFFFF, 2, HFILE_ERROR, 16},
        {"unknown origin", 0, 3, HFILE_ERROR, 16},
    };
    OFSTRUCT ofs;
    HFILE file = OpenFile("DATA.BIN", &ofs, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(_llseek(file, 50, 0), 50);
        std::size_t errorsBefore = ErrorCount();
        EXPECT_EQ(_llseek(file, row.offset, row.origin), row.position);
        EXPECT_EQ(ErrorCount() - errorsBefore, row.position == HFILE_ERROR ? 1u : 0u);
        LONG from = row.position == HFILE_ERROR ? 50 : row.position;
        EXPECT_EQ(_llseek(file, 0, 1), from);
        char buffer[16] = {};
        UINT got = _lread(file, buffer, sizeof(buffer));
        ASSERT_EQ(got, static_cast<UINT>(row.readable));
        if (got > 0) {
            EXPECT_EQ(std::string(buffer, got), data.substr(static_cast<std::size_t>(from), got));
        }
        EXPECT_EQ(_llseek(file, 0, 1), from + row.readable);
    }
    EXPECT_EQ(_lclose(file), 0);
}

TEST_F(DosFilesTest, HugeReadsTakeMoreThan64KInOneCall) {
    const std::string data = Pattern(200000);
    OFSTRUCT ofs;
    HFILE file = OpenFile("HUGE.BIN", &ofs, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_llseek(file, 0, 2), 200000);
    EXPECT_EQ(_llseek(file, 0, 0), 0);
    std::vector<char> buffer(300000);
    ASSERT_EQ(_hread(file, buffer.data(), 200000), 200000);
    EXPECT_EQ(std::string(buffer.data(), 200000), data);
    EXPECT_EQ(_hread(file, buffer.data(), 10), 0);

    ASSERT_EQ(_llseek(file, 70000, 0), 70000);
    ASSERT_EQ(_hread(file, buffer.data(), 300000), 130000);
    EXPECT_EQ(std::string(buffer.data(), 130000), data.substr(70000));
    EXPECT_EQ(_hread(file, buffer.data(), 0), 0);

    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(_hread(file, buffer.data(), -1), HFILE_ERROR);
    EXPECT_EQ(_hread(file, nullptr, 10), HFILE_ERROR);
    EXPECT_EQ(_lread(file, nullptr, 10), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(ErrorCount(), 3u);
    EXPECT_EQ(_lclose(file), 0);
}

// Reads go through a 64 KiB read-ahead; what a title reads must be the file's bytes whatever the
// buffer holds: reads across its edges, seeks back into it and out of it, reads of its size.
TEST_F(DosFilesTest, BufferedReadsGiveTheFilesBytesWhereverTheyStart) {
    constexpr LONG buffer = 65536;
    const std::string data = Pattern(200000);
    static const struct {
        const char* name;
        LONG at;
        LONG count;
        LONG got;
    } steps[] = {
        {"a header at the start", 0, 13, 13},
        {"further on within the first buffer", 19, 10, 10},
        {"back to the colour table", 13, 6, 6},
        {"across the buffer's end", buffer - 6, 13, 13},
        {"exactly at the old end", buffer, 1, 1},
        {"back before the buffer", 10, 100, 100},
        {"just short of a buffer's size", 1, buffer - 1, buffer - 1},
        {"far forward", 150000, 255, 255},
        {"a buffer's size, straight to the caller", 70000, buffer, buffer},
        {"into the buffered part and on past it", 100000, 5, 5},
        {"from inside the buffer past its end", 100100, 99900, 99900},
        {"from inside the buffer, more than a buffer after it", 100050, 150000, 99950},
        {"across the end of the file", 199990, 100, 10},
        {"at the end", 200000, 10, 0},
        {"after a seek past the end", 250000, 10, 0},
        {"back to the start after the end", 0, 300, 300},
    };
    OFSTRUCT ofs;
    HFILE file = OpenFile("HUGE.BIN", &ofs, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    std::vector<char> bytes(200000);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_EQ(_llseek(file, step.at, 0), step.at);
        LONG got = _hread(file, bytes.data(), step.count);
        ASSERT_EQ(got, step.got);
        std::size_t from = std::min<std::size_t>(static_cast<std::size_t>(step.at), data.size());
        EXPECT_EQ(std::string(bytes.data(), static_cast<std::size_t>(got)), data.substr(from, static_cast<std::size_t>(got)));
        EXPECT_EQ(_llseek(file, 0, 1), step.at + got);
    }

    // As the GIF reader takes a file: a length byte, then a block, to the end.
    ASSERT_EQ(_llseek(file, 0, 0), 0);
    std::string whole;
    for (UINT count = 1;; count = count == 1 ? 255 : 1) {
        UINT got = _lread(file, bytes.data(), count);
        ASSERT_NE(got, static_cast<UINT>(HFILE_ERROR));
        whole.append(bytes.data(), got);
        if (got < count) break;
    }
    EXPECT_EQ(whole, data);
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(_lclose(file), 0);
}

TEST_F(DosFilesTest, ReadsFollowAFileThatChangesSizeWhileOpen) {
    tree.Write("c/work/log.txt", Pattern(100));
    OFSTRUCT ofs;
    HFILE file = OpenFile("LOG.TXT", &ofs, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char bytes[256] = {};
    ASSERT_EQ(_lread(file, bytes, sizeof(bytes)), 100u);
    EXPECT_EQ(_lread(file, bytes, 10), 0u);

    // Grown on the host: the end read before is not remembered.
    std::ofstream(tree / "c/work/log.txt", std::ios::binary | std::ios::app) << "appended";
    ASSERT_EQ(_lread(file, bytes, 10), 8u);
    EXPECT_EQ(std::string(bytes, 8), "appended");

    // Rewritten shorter: asking for the size shows the file as it is now, and so do the reads.
    ASSERT_EQ(_llseek(file, 0, 0), 0);
    ASSERT_EQ(_lread(file, bytes, 4), 4u);  // the old start is held again
    tree.Write("c/work/log.txt", "rewritten");
    EXPECT_EQ(_llseek(file, 0, 2), 9);
    ASSERT_EQ(_llseek(file, 0, 0), 0);
    ASSERT_EQ(_lread(file, bytes, sizeof(bytes)), 9u);
    EXPECT_EQ(std::string(bytes, 9), "rewritten");
    EXPECT_EQ(_lclose(file), 0);
}

TEST_F(DosFilesTest, InjectedFaultsFailReadsOfBufferedBytesToo) {
    OFSTRUCT ofs;
    HFILE file = OpenFile("DATA.BIN", &ofs, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char bytes[4] = {};
    ASSERT_EQ(_lread(file, bytes, sizeof(bytes)), 4u);  // the whole file is buffered now
    FailNextFileReads(1);
    EXPECT_EQ(_lread(file, bytes, sizeof(bytes)), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(_llseek(file, 0, 1), 4);
    ASSERT_EQ(_lread(file, bytes, sizeof(bytes)), 4u);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(_lclose(file), 0);
}

// Each search looks at the host afresh: what it saw of a folder does not outlive it.
TEST_F(DosFilesTest, EachOpenSeesTheFoldersAsTheyAreNow) {
    OFSTRUCT ofs;
    EXPECT_EQ(OpenFile("LATE.TXT", &ofs, OF_EXIST), HFILE_ERROR);
    tree.Write("c/Title/late.txt", "title");
    EXPECT_NE(OpenFile("LATE.TXT", &ofs, OF_EXIST), HFILE_ERROR);
    EXPECT_STREQ(ofs.szPathName, "C:\\TITLE\\LATE.TXT");
    tree.Write("c/work/Late.txt", "work");  // now the current folder has it too
    EXPECT_EQ(ReadThrough("late.txt", ofs), "work");

    // The upper-case spelling wins as soon as it exists, and the next one when it goes.
    tree.Write("c/work/LATE.TXT", "upper");
    tree.Write("c/work/late.txt", "lower");
    EXPECT_EQ(ReadThrough("Late.Txt", ofs), "upper");
    fs::remove(tree / "c/work/LATE.TXT");
    EXPECT_EQ(ReadThrough("Late.Txt", ofs), "work");  // "Late.txt" sorts before "late.txt"
    fs::remove(tree / "c/work/Late.txt");
    fs::remove(tree / "c/work/late.txt");
    EXPECT_EQ(ReadThrough("LATE.TXT", ofs), "title");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(DosFilesTest, BadAndStaleHandlesAreRefusedAndLogged) {
    OFSTRUCT ofs;
    HFILE closed = OpenFile("ONLYCUR.TXT", &ofs, OF_READ);
    ASSERT_NE(closed, HFILE_ERROR);
    ASSERT_EQ(_lclose(closed), 0);
    HFILE live = OpenFile("ONLYCUR.TXT", &ofs, OF_READ);
    ASSERT_NE(live, HFILE_ERROR);
    EXPECT_NE(live, closed);  // handles are not reused at once

    static const struct {
        const char* name;
        HFILE handle;
    } cases[] = {
        {"zero", 0}, {"HFILE_ERROR", HFILE_ERROR}, {"a DOS device", 1}, {"even", 6},
        {"never opened", 0x7FFD}, {"beyond 16 bits", 0x10005}, {"closed", closed},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::size_t errorsBefore = ErrorCount();
        char buffer[4];
        EXPECT_EQ(_lread(row.handle, buffer, sizeof(buffer)), static_cast<UINT>(HFILE_ERROR));
        EXPECT_EQ(_hread(row.handle, buffer, sizeof(buffer)), HFILE_ERROR);
        EXPECT_EQ(_llseek(row.handle, 0, 0), HFILE_ERROR);
        EXPECT_EQ(_lclose(row.handle), HFILE_ERROR);
        EXPECT_EQ(ErrorCount() - errorsBefore, 4u);
    }
    // The live file was not disturbed by any of it.
    char buffer[8] = {};
    EXPECT_EQ(_lread(live, buffer, sizeof(buffer)), 4);
    EXPECT_EQ(_lclose(live), 0);
    EXPECT_EQ(_lclose(live), HFILE_ERROR);
}

TEST_F(DosFilesTest, TooManyOpenFilesGivesError4) {
    std::vector<HFILE> files;
    OFSTRUCT ofs;
    for (std::size_t i = 0; i < MAX_OPEN_FILES; ++i) {
        HFILE file = OpenFile("ONLYCUR.TXT", &ofs, OF_READ);
        ASSERT_NE(file, HFILE_ERROR);
        files.push_back(file);
    }
    EXPECT_EQ(OpenFile("ONLYCUR.TXT", &ofs, OF_READ), HFILE_ERROR);
    EXPECT_EQ(ofs.nErrCode, 4);
    EXPECT_EQ(_lclose(files.back()), 0);
    files.pop_back();
    HFILE again = OpenFile("ONLYCUR.TXT", &ofs, OF_READ);
    EXPECT_NE(again, HFILE_ERROR);
    files.push_back(again);
    for (HFILE file : files) EXPECT_EQ(_lclose(file), 0);
}

TEST_F(DosFilesTest, InjectedReadFaultsFailTheNextReadsOnly) {
    OFSTRUCT ofs;
    HFILE file = OpenFile("DATA.BIN", &ofs, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[4] = {};
    FailNextFileReads(2);
    EXPECT_EQ(_lread(file, buffer, sizeof(buffer)), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(_hread(file, buffer, sizeof(buffer)), HFILE_ERROR);
    EXPECT_EQ(ErrorCount(), 2u);
    EXPECT_EQ(_llseek(file, 0, 1), 0);  // failed reads do not move the position
    EXPECT_EQ(_lread(file, buffer, sizeof(buffer)), 4);
    EXPECT_EQ(buffer[3], 3);

    FailNextFileReads(5);
    FailNextFileReads(0);
    EXPECT_EQ(_hread(file, buffer, sizeof(buffer)), 4);
    EXPECT_EQ(_lclose(file), 0);
}

TEST_F(DosFilesTest, ShutdownClosesFilesLeftOpen) {
    machine.reset();
    std::size_t before = OpenHostDescriptors();
    MachineConfig config;
    config.drives = {{'C', tree / "c"}};
    config.currentDir = "C:\\WORK";
    machine = std::make_unique<Machine>(config);
    OFSTRUCT ofs;
    ASSERT_NE(OpenFile("ONLYCUR.TXT", &ofs, OF_READ), HFILE_ERROR);
    ASSERT_NE(OpenFile("ALL.TXT", &ofs, OF_READ), HFILE_ERROR);
    EXPECT_EQ(OpenFileCount(), 2u);
    EXPECT_EQ(OpenHostDescriptors(), before + 2);
    EXPECT_EQ(ErrorCount(), 0u);
    machine.reset();
    EXPECT_EQ(OpenHostDescriptors(), before);
    machine = std::make_unique<Machine>(config);  // for the fixture's own checks
}

TEST(DosFilesWindowsFolder, AnswersItsLengthOrTheSizeNeeded) {
    Machine machine;  // the default Windows folder, C:\WINDOWS: 10 characters
    static const struct {
        const char* name;
        UINT size;
        UINT result;
        const char* text;  // null: the buffer is left alone
    } cases[] = {
        {"no room at all", 0, 11, nullptr},
        {"room for the terminator only", 1, 11, ""},
        {"one short of the terminator", 10, 11, ""},
        {"exactly enough", 11, 10, "C:\\WINDOWS"},
        {"the library's 128 bytes", 128, 10, "C:\\WINDOWS"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        char buffer[128];
        std::memset(buffer, '#', sizeof(buffer));
        EXPECT_EQ(GetWindowsDirectory(buffer, row.size), row.result);
        if (row.text == nullptr) {
            EXPECT_EQ(buffer[0], '#');
        } else {
            EXPECT_STREQ(buffer, row.text);
        }
        EXPECT_EQ(buffer[row.size < 127 ? row.size : 127], '#');  // nothing written past size
    }
    EXPECT_EQ(GetWindowsDirectory(nullptr, 0), 11);
}

TEST(DosFilesWindowsFolder, GivesTheSettingAsADosPath) {
    static const struct {
        const char* name;
        const char* setting;
        const char* folder;  // "": none
    } cases[] = {
        {"no Windows folder", "", ""},
        {"lower case and slashes", "c:/windows/", "C:\\WINDOWS"},
        {"the root keeps its backslash", "C:\\", "C:\\"},
        {"a drive alone is its root", "D:", "D:\\"},
        {"a relative setting is refused", "WINDOWS", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        MachineConfig config;
        config.windowsDir = row.setting;
        Machine machine(config);
        char buffer[128] = "#";
        UINT length = GetWindowsDirectory(buffer, sizeof(buffer));
        EXPECT_EQ(static_cast<std::size_t>(length), std::strlen(row.folder));
        EXPECT_STREQ(buffer, row.folder);
    }
}

}  // namespace
}  // namespace platform::kernel
