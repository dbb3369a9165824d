// resources_test.cpp: modules and their resources as a loader and a title reach them: module
// lookup, exports, FindResource / LoadResource / LockResource / SizeofResource for each kind
// the compiler writes (from tests/data/rc/test_module.rc), LoadString, and every bad handle.
#include "platform/kernel/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/api/kernel_modules.h"
#include "platform/api/kernel_resources.h"
#include "platform/api/user_styles.h"
#include "platform/core/system.h"
#include "platform/kernel/dialog_template.h"
#include "platform/kernel/module_table.h"
#include "tests/support/test_module.h"

namespace platform::kernel {
namespace {

std::vector<BYTE> ReadDataFile(const char* relative) {
    std::ifstream stream(std::string(KORIVAN_TEST_DATA) + "/rc/" + relative, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

class ResourcesTest : public ::testing::Test {
protected:
    std::size_t Errors() const {
        const auto& lines = Sys().Log().Lines();
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("\"ev\":\"error\"") != std::string::npos;
        }));
    }

    // The bytes of a resource through the calls a title makes; empty (and a failure) when a call fails.
    std::vector<BYTE> Load(LPCSTR name, LPCSTR type) {
        HRSRC found = FindResource(module, name, type);
        EXPECT_NE(found, 0);
        HGLOBAL loaded = LoadResource(module, found);
        EXPECT_NE(loaded, 0);
        const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
        EXPECT_NE(bytes, nullptr);
        std::vector<BYTE> copy;
        if (bytes != nullptr) copy.assign(bytes, bytes + SizeofResource(module, found));
        UnlockResource(loaded);
        EXPECT_EQ(FreeResource(loaded), FALSE);
        return copy;
    }

    Machine machine;
    HINSTANCE module = testsupport::LoadTestModule();
};

TEST_F(ResourcesTest, GetModuleHandleMatchesNamesWithoutRegardToCase) {
    ASSERT_NE(module, 0);
    static const struct {
        const char* name;
        const char* given;
        bool found;
    } cases[] = {
        {"empty", "", false},
        {"as loaded", "KRVTEST", true},
        {"lower case", "krvtest", true},
        {"mixed case", "KrvTest", true},
        {"file name", "krvtest.dll", true},
        {"path and file name", "C:\\WINDOWS\\KRVTEST.DLL", true},
        {"a prefix of it", "KRVTES", false},
        {"longer", "KRVTESTS", false},
        {"another module", "KORIVAN", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::size_t errors = Errors();
        EXPECT_EQ(GetModuleHandle(row.given), row.found ? module : 0);
        EXPECT_EQ(Errors(), errors + (row.found ? 0 : 1));
    }
    EXPECT_EQ(GetModuleHandle(nullptr), 0);
}

TEST_F(ResourcesTest, GetProcAddressFindsExportsByExactNameOrOrdinal) {
    static const struct {
        const char* name;
        LPCSTR proc;
        FARPROC expected;
    } cases[] = {
        {"by name", "PanelDlg", testsupport::TestPanelDlg()},
        {"another name", "DialogTimerProc", testsupport::TestDialogTimerProc()},
        {"the same export by ordinal", MAKEINTRESOURCE(1), testsupport::TestPanelDlg()},
        {"an export with an ordinal only", MAKEINTRESOURCE(5), testsupport::TestOrdinalOnlyProc()},
        {"names keep their case", "paneldlg", nullptr},
        {"unknown name", "SuperViewerProc", nullptr},
        {"unknown ordinal", MAKEINTRESOURCE(2), nullptr},
        {"ordinal 0", MAKEINTRESOURCE(0), nullptr},
        {"no name", nullptr, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::size_t errors = Errors();
        EXPECT_EQ(GetProcAddress(module, row.proc), row.expected);
        EXPECT_EQ(Errors(), errors + (row.expected == nullptr ? 1 : 0));
    }
    EXPECT_EQ(GetProcAddress(0x1234, "PanelDlg"), nullptr);
    EXPECT_EQ(GetProcAddress(0, "PanelDlg"), nullptr);
}

TEST_F(ResourcesTest, ModuleLoadsAreCountedAndTheLastFreeForgetsEverything) {
    HRSRC found = FindResource(module, MAKEINTRESOURCE(407), RT_RCDATA);
    HGLOBAL loaded = LoadResource(module, found);
    ASSERT_NE(loaded, 0);

    EXPECT_EQ(testsupport::LoadTestModule(), module);  // a second load of the same name
    EXPECT_TRUE(FreeModuleImage(module));
    EXPECT_EQ(GetModuleHandle("KRVTEST"), module);
    EXPECT_NE(LockResource(loaded), nullptr);

    EXPECT_TRUE(FreeModuleImage(module));
    EXPECT_EQ(GetModuleHandle("KRVTEST"), 0);
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(407), RT_RCDATA), 0);
    EXPECT_EQ(SizeofResource(module, found), 0u);
    EXPECT_EQ(LockResource(loaded), nullptr);
    EXPECT_EQ(GetProcAddress(module, "PanelDlg"), nullptr);
    EXPECT_FALSE(FreeModuleImage(module));

    // Loaded again, the module gets a new handle: the old one stays unknown.
    HINSTANCE again = testsupport::LoadTestModule();
    EXPECT_NE(again, 0);
    EXPECT_NE(again, module);
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(407), RT_RCDATA), 0);
    EXPECT_NE(FindResource(again, MAKEINTRESOURCE(407), RT_RCDATA), 0);
}

TEST_F(ResourcesTest, MalformedImagesAreRefusedWhole) {
    static const BYTE bytes[] = {1, 2};
    static const ResourceEntry goodResource[] = {{{RESOURCE_TYPE_RCDATA, nullptr}, {1, nullptr}, bytes, 2}};
    static const ResourceEntry noType[] = {{{0, nullptr}, {1, nullptr}, bytes, 2}};
    static const ResourceEntry noName[] = {{{RESOURCE_TYPE_RCDATA, nullptr}, {0, nullptr}, bytes, 2}};
    static const ResourceEntry emptyName[] = {{{RESOURCE_TYPE_RCDATA, nullptr}, {0, ""}, bytes, 2}};
    static const ResourceEntry noBytes[] = {{{RESOURCE_TYPE_RCDATA, nullptr}, {1, nullptr}, nullptr, 2}};
    const ExportEntry noProc[] = {{"Proc", nullptr}};
    const ExportEntry anonymous[] = {{nullptr, testsupport::TestPanelDlg()}};
    const struct {
        const char* name;
        ModuleImage image;
    } cases[] = {
        {"no name", {nullptr, nullptr, 0, goodResource, 1}},
        {"empty name", {"", nullptr, 0, goodResource, 1}},
        {"resources counted but not given", {"BAD", nullptr, 0, nullptr, 3}},
        {"exports counted but not given", {"BAD", nullptr, 2, nullptr, 0}},
        {"export without procedure", {"BAD", noProc, 1, nullptr, 0}},
        {"export without name or ordinal", {"BAD", anonymous, 1, nullptr, 0}},
        {"resource without type", {"BAD", nullptr, 0, noType, 1}},
        {"resource without name", {"BAD", nullptr, 0, noName, 1}},
        {"resource with an empty name", {"BAD", nullptr, 0, emptyName, 1}},
        {"resource without bytes", {"BAD", nullptr, 0, noBytes, 1}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::size_t errors = Errors();
        EXPECT_EQ(LoadModuleImage(row.image), 0);
        EXPECT_EQ(Errors(), errors + 1);
        EXPECT_EQ(GetModuleHandle("BAD"), 0);
    }
    EXPECT_NE(LoadModuleImage({"GOOD", nullptr, 0, goodResource, 1}), 0);
}

TEST_F(ResourcesTest, UnlockSegmentUnlocksOnlyTheDataSegment) {
    EXPECT_EQ(UnlockSegment(static_cast<UINT>(-1)), 0);
    EXPECT_NE(UnlockSegment(0x1234), 0);
}

TEST_F(ResourcesTest, FindResourceTakesNumbersHashNumbersAndTextsOfAnyCase) {
    static const struct {
        const char* name;
        LPCSTR resource;
        LPCSTR type;
    } cases[] = {
        {"number and predefined type", MAKEINTRESOURCE(407), RT_RCDATA},
        {"#number name", "#407", RT_RCDATA},
        {"#number type", MAKEINTRESOURCE(407), "#10"},
        {"custom type", MAKEINTRESOURCE(300), "DATA"},
        {"custom type in lower case", MAKEINTRESOURCE(300), "data"},
        {"named resource of a named type", "picture", "PICTURES"},
        {"named dialog", "NamedPanel", RT_DIALOG},
        {"string block", MAKEINTRESOURCE(4096), RT_STRING},
        {"cursor directory by name", "hand", RT_GROUP_CURSOR},
        {"cursor image", MAKEINTRESOURCE(1), RT_CURSOR},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        HRSRC found = FindResource(module, row.resource, row.type);
        EXPECT_NE(found, 0);
        EXPECT_EQ(FindResource(module, row.resource, row.type), found);  // the same handle each time
    }
    EXPECT_EQ(FindResource(module, "#407", RT_RCDATA), FindResource(module, MAKEINTRESOURCE(407), RT_RCDATA));
}

TEST_F(ResourcesTest, FindResourceRefusesWhatIsNotThere) {
    static const struct {
        const char* name;
        LPCSTR resource;
        LPCSTR type;
    } cases[] = {
        {"null name", nullptr, RT_RCDATA},
        {"null type", MAKEINTRESOURCE(407), nullptr},
        {"empty name", "", RT_RCDATA},
        {"#0", "#0", RT_RCDATA},
        {"# beyond 16 bits", "#70000", RT_RCDATA},
        {"unknown id", MAKEINTRESOURCE(999), RT_RCDATA},
        {"right id, wrong type", MAKEINTRESOURCE(407), RT_DIALOG},
        {"a number written as text is a name", "407", RT_RCDATA},
        {"unknown custom type", MAKEINTRESOURCE(300), "DAT"},
        {"named type given by number", "PICTURE", MAKEINTRESOURCE(300)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::size_t errors = Errors();
        EXPECT_EQ(FindResource(module, row.resource, row.type), 0);
        EXPECT_EQ(Errors(), errors + 1);
    }
    EXPECT_EQ(FindResource(0x1234, MAKEINTRESOURCE(407), RT_RCDATA), 0);
}

TEST_F(ResourcesTest, RcDataAndFilesArriveByteForByte) {
    // The words of RCDATA 407 in order, negative ones as their 16-bit patterns.
    const std::vector<WORD> words = {243, 125, 0xFFFF, 101, 101, 0x65, 0xFFFF, 2, 312, 313,
                                     0,   251, 251,    251, 227, 227, 227,  65535, 0x8000, 0x1234};
    std::vector<BYTE> rcdata = Load(MAKEINTRESOURCE(407), RT_RCDATA);
    ASSERT_EQ(rcdata.size(), words.size() * 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rcdata[2 * i] | (rcdata[2 * i + 1] << 8), words[i]);
    }

    std::vector<BYTE> sample = ReadDataFile("data/sample.bin");
    ASSERT_FALSE(sample.empty());
    EXPECT_EQ(Load(MAKEINTRESOURCE(300), "DATA"), sample);
    EXPECT_EQ(Load("Picture", "Pictures"), sample);

    HRSRC empty = FindResource(module, MAKEINTRESOURCE(301), "DATA");
    EXPECT_EQ(SizeofResource(module, empty), 0u);
    HGLOBAL loaded = LoadResource(module, empty);
    EXPECT_NE(LockResource(loaded), nullptr);  // an empty resource still locks
}

TEST_F(ResourcesTest, LoadedCopiesAreCountedAndNeverReachTheModule) {
    HRSRC found = FindResource(module, MAKEINTRESOURCE(300), "DATA");
    HGLOBAL first = LoadResource(module, found);
    ASSERT_NE(first, 0);
    EXPECT_EQ(LoadResource(module, found), first);  // loading again counts the same copy

    auto* bytes = static_cast<BYTE*>(LockResource(first));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(LockResource(first), bytes);
    EXPECT_NE(UnlockResource(first), FALSE);  // one lock remains
    EXPECT_EQ(UnlockResource(first), FALSE);
    EXPECT_EQ(UnlockResource(first), FALSE);  // not locked: nothing to drop
    bytes[0] = 0xEE;

    EXPECT_EQ(FreeResource(first), FALSE);
    EXPECT_NE(LockResource(first), nullptr);  // one load remains
    EXPECT_EQ(FreeResource(first), FALSE);
    std::size_t errors = Errors();
    EXPECT_EQ(LockResource(first), nullptr);
    EXPECT_NE(FreeResource(first), FALSE);
    EXPECT_EQ(Errors(), errors + 2);

    // What the caller wrote went into its copy only.
    EXPECT_EQ(Load(MAKEINTRESOURCE(300), "DATA"), ReadDataFile("data/sample.bin"));
}

TEST_F(ResourcesTest, BadHandlesAreRefusedAndLogged) {
    static const BYTE bytes[] = {7};
    static const ResourceEntry entries[] = {{{RESOURCE_TYPE_RCDATA, nullptr}, {407, nullptr}, bytes, 1}};
    HINSTANCE other = LoadModuleImage({"OTHER", nullptr, 0, entries, 1});
    HRSRC found = FindResource(module, MAKEINTRESOURCE(407), RT_RCDATA);
    HRSRC otherFound = FindResource(other, MAKEINTRESOURCE(407), RT_RCDATA);
    HGLOBAL loaded = LoadResource(module, found);
    ASSERT_NE(otherFound, 0);
    ASSERT_NE(loaded, 0);

    const struct {
        const char* name;
        bool refused;
    } cases[] = {
        {"load with no module", LoadResource(0, found) == 0},
        {"load with the wrong module", LoadResource(other, found) == 0},
        {"load another module's resource", LoadResource(module, otherFound) == 0},
        {"load an unknown resource", LoadResource(module, 0x4FFE) == 0},
        {"load a loaded handle", LoadResource(module, loaded) == 0},
        {"lock 0", LockResource(0) == nullptr},
        {"lock a found handle", LockResource(found) == nullptr},
        {"lock a module handle", LockResource(module) == nullptr},
        {"unlock an unknown handle", UnlockResource(0x1234) == FALSE},
        {"free a found handle", FreeResource(found) != FALSE},
        {"free an unknown handle", FreeResource(0x1234) != FALSE},
        {"size with the wrong module", SizeofResource(other, found) == 0},
        {"size of a loaded handle", SizeofResource(module, loaded) == 0},
        {"size of nothing", SizeofResource(module, 0) == 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.refused);
    }
    EXPECT_GE(Errors(), std::size(cases));
    EXPECT_NE(LockResource(loaded), nullptr);  // the refusals left the good handle alone
}

TEST_F(ResourcesTest, DialogTemplatesParseBackWithTheirFontAndControls) {
    std::vector<BYTE> bytes = Load(MAKEINTRESOURCE(1005), RT_DIALOG);
    DialogTemplate dialog;
    ASSERT_EQ(ParseDialogTemplate(bytes.data(), static_cast<DWORD>(bytes.size()), dialog), DialogTemplateError::None);
    EXPECT_EQ(dialog.style, WS_POPUP | DS_MODALFRAME | DS_SETFONT);  // NOT WS_VISIBLE cleared it again
    EXPECT_EQ(dialog.x, 10);
    EXPECT_EQ(dialog.y, 20);
    EXPECT_EQ(dialog.cx, 243);
    EXPECT_EQ(dialog.cy, 125);
    EXPECT_FALSE(dialog.menu.isOrdinal);
    EXPECT_EQ(dialog.menu.text, "");
    EXPECT_EQ(dialog.className, "");
    EXPECT_EQ(dialog.caption, "Panel \"5\"");
    EXPECT_TRUE(dialog.hasFont);
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.faceName, "MS Sans Serif");
    ASSERT_EQ(dialog.items.size(), 3u);

    const DialogItemTemplate& button = dialog.items[0];
    EXPECT_EQ(button.id, 256);
    EXPECT_EQ(button.predefinedClass, 0);
    EXPECT_EQ(button.className, "KRV_ODBtn");
    EXPECT_EQ(button.style, WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_OWNERDRAW);
    EXPECT_EQ(button.text.text, "Play");
    EXPECT_EQ((std::vector<int>{button.x, button.y, button.cx, button.cy}), (std::vector<int>{1, 2, 44, 16}));

    const DialogItemTemplate& area = dialog.items[1];
    EXPECT_EQ(area.id, 296);
    EXPECT_EQ(area.predefinedClass, 0x82);
    EXPECT_EQ(area.className, "STATIC");
    EXPECT_EQ(area.style, WS_CHILD | SS_USERITEM);
    EXPECT_EQ(area.text.text, "");
    EXPECT_EQ((std::vector<int>{area.x, area.y, area.cx, area.cy}), (std::vector<int>{0, 0, 366, 296}));

    const DialogItemTemplate& ordinal = dialog.items[2];
    EXPECT_EQ(ordinal.id, 0xFFFF);
    EXPECT_EQ(ordinal.predefinedClass, 0x80);  // "button" in any case is the predefined class
    EXPECT_EQ(ordinal.className, "BUTTON");
    EXPECT_EQ(ordinal.style, WS_CHILD | BS_OWNERDRAW);
    EXPECT_TRUE(ordinal.text.isOrdinal);
    EXPECT_EQ(ordinal.text.ordinal, 7);
    EXPECT_EQ((std::vector<int>{ordinal.x, ordinal.y, ordinal.cx, ordinal.cy}), (std::vector<int>{-5, -6, 7, 8}));
    EXPECT_TRUE(ordinal.extra.empty());

    bytes = Load(MAKEINTRESOURCE(1006), RT_DIALOG);
    ASSERT_EQ(ParseDialogTemplate(bytes.data(), static_cast<DWORD>(bytes.size()), dialog), DialogTemplateError::None);
    EXPECT_EQ(dialog.style, WS_POPUP);
    EXPECT_FALSE(dialog.hasFont);
    EXPECT_EQ(dialog.caption, "");
    EXPECT_TRUE(dialog.items.empty());

    bytes = Load("NAMEDPANEL", RT_DIALOG);
    ASSERT_EQ(ParseDialogTemplate(bytes.data(), static_cast<DWORD>(bytes.size()), dialog), DialogTemplateError::None);
    EXPECT_EQ(dialog.style, WS_CHILD);
    EXPECT_EQ((std::vector<int>{dialog.x, dialog.y, dialog.cx, dialog.cy}), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ResourcesTest, LoadStringCutsToTheBufferAndAnswersTheLengthCopied) {
    const std::string caption = "Vellum & Quill StarVALE Demo";
    const std::string escaped = "line one\nline two\ttab \\ \"quoted\" AB joined";
    std::string digits;
    for (int i = 0; i < 3; ++i) digits += "0123456789012345678901234567890123456789012345678901234567890123456789";
    digits += "012345678901234567890123456789012345678901234";
    ASSERT_EQ(digits.size(), 255u);
    const struct {
        const char* name;
        UINT id;
        int size;
        std::string expected;
    } cases[] = {
        {"room for one character: only the terminator", 1, 1, ""},
        {"cut to the buffer", 1, 8, "Vellum "},
        {"exactly fits", 1, 29, caption},
        {"roomy buffer", 1, 128, caption},
        {"escapes and joined literals", 3, 128, escaped},
        {"first string of the second block", 17, 64, "second block"},
        {"longest string, whole", 20, 256, digits},
        {"longest string, one short", 20, 255, digits.substr(0, 254)},
        {"last possible id", 65535, 16, "last id"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<char> buffer(static_cast<std::size_t>(row.size) + 1, 'Z');
        EXPECT_EQ(LoadString(module, row.id, buffer.data(), row.size), static_cast<int>(row.expected.size()));
        EXPECT_EQ(std::string(buffer.data()), row.expected);
        EXPECT_EQ(buffer[static_cast<std::size_t>(row.size)], 'Z');  // nothing written past the buffer
    }
}

TEST_F(ResourcesTest, LoadStringRefusesMissingStringsAndBuffersWithoutRoom) {
    const struct {
        const char* name;
        HINSTANCE module;
        UINT id;
    } missing[] = {
        {"id 0, absent from a present block", module, 0},
        {"absent from a present block", module, 4},
        {"empty string", module, 16},
        {"absent from the second block", module, 18},
        {"no such block", module, 100},
        {"unknown module", 0x1234, 1},
    };
    for (const auto& row : missing) {
        SCOPED_TRACE(row.name);
        char buffer[16] = "untouched";
        std::size_t errors = Errors();
        EXPECT_EQ(LoadString(row.module, row.id, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "");
        EXPECT_EQ(Errors(), errors + 1);
    }

    char buffer[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(LoadString(module, 1, buffer, 0), 0);
    EXPECT_EQ(LoadString(module, 1, buffer, -5), 0);
    EXPECT_EQ(std::memcmp(buffer, "abcd", 4), 0);  // a buffer of no room is never written
    EXPECT_EQ(LoadString(module, 1, nullptr, 16), 0);
}

TEST_F(ResourcesTest, DamagedStringBlocksAreRefused) {
    // Block 1 claims a first string of 10 characters but holds 3.
    static const BYTE shortBlock[] = {10, 'a', 'b', 'c'};
    static const ResourceEntry entries[] = {{{RESOURCE_TYPE_STRING, nullptr}, {1, nullptr}, shortBlock, 4}};
    HINSTANCE damaged = LoadModuleImage({"DAMAGED", nullptr, 0, entries, 1});
    char buffer[32] = "untouched";
    std::size_t errors = Errors();
    EXPECT_EQ(LoadString(damaged, 0, buffer, sizeof buffer), 0);
    EXPECT_EQ(LoadString(damaged, 5, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(Errors(), errors + 2);
}

}  // namespace
}  // namespace platform::kernel
