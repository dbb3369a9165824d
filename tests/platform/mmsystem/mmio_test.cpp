// mmio_test.cpp: the multimedia file calls as a show list is read with them: open for reading,
// seek to the end for the size, back to the start, read, close; plain DOS names and compound
// "title+element" names resolved by the host that opened the title; refusals.
#include <gtest/gtest.h>

#include <string>

#include "platform/api/mmsystem_mmio.h"
#include "platform/mmsystem/mmio.h"
#include "tests/platform/mmsystem/mm_fixture.h"

namespace {

using namespace testsupport;
using platform::mmsystem::OpenMmioCount;
using platform::mmsystem::SetCompoundNameResolver;

const std::string LIST = "SLIDE1.BMP\r\n  SLIDE2.BMP  HELLO.WAV\r\nCLIP.AVI\r\n";

// The whole file through mmio, as the show list loader reads it; "" when it cannot be opened.
std::string ReadWhole(const char* name, UINT* error = nullptr) {
    MMIOINFO info{};
    HMMIO file = mmioOpen(const_cast<LPSTR>(name), &info, MMIO_READ);
    if (error != nullptr) *error = info.wErrorRet;
    if (file == 0) return "";
    LONG size = mmioSeek(file, 0, SEEK_END);
    std::string text(static_cast<std::size_t>(size), '\0');
    EXPECT_EQ(mmioSeek(file, 0, SEEK_SET), 0);
    EXPECT_EQ(mmioRead(file, text.data(), size), size);
    EXPECT_EQ(mmioClose(file, 0), 0u);
    return text;
}

class Mmio : public ::testing::Test {
protected:
    Mmio() {
        mm.Write("TITLE\\DEMO.MVB", "title");
        mm.Write("TITLE\\BAGGAGE\\TOUR.LST", LIST);
        mm.Write("LISTS\\PLAIN.LST", LIST);
    }
    void OpenTitle() {
        SetCompoundNameResolver([](std::string_view title, std::string_view element) {
            if (title != "C:\\TITLE\\DEMO.MVB" || element.find('\\') != std::string_view::npos) return std::string();
            return "C:\\TITLE\\BAGGAGE\\" + std::string(element);
        });
    }
    MmMachine mm;
};

TEST_F(Mmio, ReadsAPlainFileWholeAndByParts) {
    EXPECT_EQ(ReadWhole("C:\\LISTS\\PLAIN.LST"), LIST);
    EXPECT_EQ(ReadWhole("lists\\plain.lst"), LIST);  // relative to the current folder, any case

    HMMIO file = mmioOpen(const_cast<LPSTR>("C:\\LISTS\\PLAIN.LST"), nullptr, MMIO_READ | MMIO_DENYWRITE);
    ASSERT_NE(file, 0);
    char part[6] = {};
    EXPECT_EQ(mmioSeek(file, 2, SEEK_SET), 2);
    EXPECT_EQ(mmioRead(file, part, 4), 4);
    EXPECT_EQ(std::string(part, 4), "IDE1");
    EXPECT_EQ(mmioSeek(file, -3, SEEK_CUR), 3);
    EXPECT_EQ(mmioSeek(file, 100, SEEK_END), static_cast<LONG>(LIST.size()) + 100);
    EXPECT_EQ(mmioRead(file, part, 4), 0);  // past the end: nothing left
    EXPECT_EQ(mmioSeek(file, -1, SEEK_SET), -1);
    EXPECT_EQ(mmioSeek(file, 0, 7), -1);
    EXPECT_EQ(mmioRead(file, part, -1), -1);
    EXPECT_EQ(mmioClose(file, 0), 0u);
    EXPECT_EQ(OpenMmioCount(), 0u);
}

TEST_F(Mmio, ACompoundNameReadsTheTitlesBaggageFile) {
    UINT error = 0;
    EXPECT_EQ(ReadWhole("C:\\TITLE\\DEMO.MVB+TOUR.LST", &error), "");  // no title open yet
    EXPECT_EQ(error, MMIOERR_FILENOTFOUND);
    OpenTitle();
    EXPECT_EQ(ReadWhole("C:\\TITLE\\DEMO.MVB+TOUR.LST"), LIST);
    EXPECT_EQ(ReadWhole("C:\\TITLE\\DEMO.MVB+NONE.LST", &error), "");
    EXPECT_EQ(error, MMIOERR_FILENOTFOUND);
    EXPECT_EQ(ReadWhole("C:\\TITLE\\OTHER.MVB+TOUR.LST"), "");
    EXPECT_EQ(ReadWhole("C:\\TITLE\\DEMO.MVB+"), "");
    EXPECT_EQ(ReadWhole("+TOUR.LST"), "");
    EXPECT_EQ(OpenMmioCount(), 0u);
}

TEST_F(Mmio, RefusesWhatItCannotDoAndUnknownHandles) {
    static const struct {
        const char* name;
        const char* file;
        DWORD flags;
        UINT error;
    } cases[] = {
        {"missing", "C:\\LISTS\\NONE.LST", MMIO_READ, MMIOERR_FILENOTFOUND},
        {"missing folder", "C:\\NOWHERE\\PLAIN.LST", MMIO_READ, MMIOERR_FILENOTFOUND},
        {"write", "C:\\LISTS\\PLAIN.LST", MMIO_WRITE, MMIOERR_CANNOTOPEN},
        {"create", "C:\\LISTS\\NEW.LST", MMIO_CREATE | MMIO_READWRITE, MMIOERR_CANNOTOPEN},
        {"delete", "C:\\LISTS\\PLAIN.LST", MMIO_DELETE, MMIOERR_CANNOTOPEN},
        {"a drive the machine lacks", "Q:\\PLAIN.LST", MMIO_READ, MMIOERR_FILENOTFOUND},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        MMIOINFO info{};
        EXPECT_EQ(mmioOpen(const_cast<LPSTR>(row.file), &info, row.flags), 0);
        EXPECT_EQ(info.wErrorRet, row.error);
    }
    std::string longName = "C:\\" + std::string(300, 'A');
    EXPECT_EQ(mmioOpen(longName.data(), nullptr, MMIO_READ), 0);
    EXPECT_EQ(mmioOpen(nullptr, nullptr, MMIO_READ), 0);
    MMIOINFO custom{};
    custom.fccIOProc = 0x204D454D;  // "MEM "
    EXPECT_EQ(mmioOpen(const_cast<LPSTR>("C:\\LISTS\\PLAIN.LST"), &custom, MMIO_READ), 0);
    EXPECT_EQ(custom.wErrorRet, MMIOERR_CANNOTOPEN);

    EXPECT_EQ(mmioOpen(const_cast<LPSTR>("C:\\LISTS\\PLAIN.LST"), nullptr, MMIO_EXIST), static_cast<HMMIO>(TRUE));
    EXPECT_EQ(OpenMmioCount(), 0u);
    char byte = 0;
    EXPECT_EQ(mmioRead(0x1234, &byte, 1), -1);
    EXPECT_EQ(mmioSeek(0x1234, 0, SEEK_SET), -1);
    EXPECT_EQ(mmioClose(0x1234, 0), MMIOERR_CANNOTCLOSE);
    HMMIO file = mmioOpen(const_cast<LPSTR>("C:\\LISTS\\PLAIN.LST"), nullptr, MMIO_READ);
    ASSERT_NE(file, 0);
    EXPECT_EQ(mmioClose(file, 0), 0u);
    EXPECT_EQ(mmioClose(file, 0), MMIOERR_CANNOTCLOSE);
}

TEST_F(Mmio, FilesLeftOpenAreClosedWithTheMachine) {
    ASSERT_NE(mmioOpen(const_cast<LPSTR>("C:\\LISTS\\PLAIN.LST"), nullptr, MMIO_READ), 0);
    ASSERT_NE(mmioOpen(const_cast<LPSTR>("C:\\LISTS\\PLAIN.LST"), nullptr, MMIO_READ), 0);
    EXPECT_EQ(OpenMmioCount(), 2u);
}

}  // namespace
