// strings_test.cpp: the string calls copy, compare and upper-case by the ANSI rules, and
// wsprintf formats with 16-bit and 32-bit widths, fields and flags within its 1024 bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/api/kernel_strings.h"
#include "platform/base/upper_case.h"
#include "platform/core/system.h"
#include "tests/support/log_lines.h"

namespace platform::kernel {
namespace {

std::size_t ErrorLines() { return testsupport::EventLinesSince(0, "error").size(); }

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(Wsprintf, Conversions) {
    Machine machine;
    static const struct {
        const char* name;
        const char* expect;
        int (*format)(char*);
    } cases[] = {
        {"empty format", "", [](char* b) { return wsprintf(b, ""); }},
        {"plain text", "no fields", [](char* b) { return wsprintf(b, "no fields"); }},
        {"percent", "100%", [](char* b) { return wsprintf(b, "100%%"); }},
        {"%d", "-42", [](char* b) { return wsprintf(b, "%d", -42); }},
        {"%i", "7", [](char* b) { return wsprintf(b, "%i", 7); }},
        {"%d reads 16 bits", "4464", [](char* b) { return wsprintf(b, "%d", 70000); }},
        {"%d of 0x8000 is negative", "-32768", [](char* b) { return wsprintf(b, "%d", 0x8000); }},
        {"%u of -1 is 65535", "65535", [](char* b) { return wsprintf(b, "%u", -1); }},
        {"%x", "1a2b", [](char* b) { return wsprintf(b, "%x", 0x1A2B); }},
        {"%X", "1A2B", [](char* b) { return wsprintf(b, "%X", 0x1A2B); }},
        {"%x reads 16 bits", "ffff", [](char* b) { return wsprintf(b, "%x", -1); }},
        {"%ld", "-2000000000", [](char* b) { return wsprintf(b, "%ld", LONG{-2000000000}); }},
        {"%ld of 70000", "70000", [](char* b) { return wsprintf(b, "%ld", LONG{70000}); }},
        {"%li", "123456", [](char* b) { return wsprintf(b, "%li", LONG{123456}); }},
        {"%lu of -1", "4294967295", [](char* b) { return wsprintf(b, "%lu", LONG{-1}); }},
        {"%lx", "deadbeef", [](char* b) { return wsprintf(b, "%lx", DWORD{0xDEADBEEF}); }},
        {"%lX", "DEADBEEF", [](char* b) { return wsprintf(b, "%lX", DWORD{0xDEADBEEF}); }},
        {"%s", "title.mvb", [](char* b) { return wsprintf(b, "%s", "title.mvb"); }},
        {"%s of null", "(null)", [](char* b) { return wsprintf(b, "%s", static_cast<const char*>(nullptr)); }},
        {"%c", "Q", [](char* b) { return wsprintf(b, "%c", 'Q'); }},
        {"%c of zero prints nothing", "ab", [](char* b) { return wsprintf(b, "a%cb", 0); }},
        {"unknown conversion prints itself", "y", [](char* b) { return wsprintf(b, "%y"); }},
        {"lone percent at the end", "x", [](char* b) { return wsprintf(b, "x%"); }},
        {"width right-justifies", "   42", [](char* b) { return wsprintf(b, "%5d", 42); }},
        {"'-' left-justifies", "42   |", [](char* b) { return wsprintf(b, "%-5d|", 42); }},
        {"'0' pads with zeros", "00042", [](char* b) { return wsprintf(b, "%05d", 42); }},
        {"'0' keeps the sign first", "-0042", [](char* b) { return wsprintf(b, "%05d", -42); }},
        {"'0' is ignored with '-'", "42   |", [](char* b) { return wsprintf(b, "%-05d|", 42); }},
        {"width narrower than the value", "123456", [](char* b) { return wsprintf(b, "%3ld", LONG{123456}); }},
        {"precision gives minimum digits", "007", [](char* b) { return wsprintf(b, "%.3d", 7); }},
        {"zero-padded hex", "00ff", [](char* b) { return wsprintf(b, "%04x", 255); }},
        {"'#' prefixes hex", "0x1f 0X1F", [](char* b) { return wsprintf(b, "%#x %#X", 31, 31); }},
        {"'#' and zero padding", "0x001f", [](char* b) { return wsprintf(b, "%#06x", 31); }},
        {"string width", "  ab|ab  |", [](char* b) { return wsprintf(b, "%4s|%-4s|", "ab", "ab"); }},
        {"string precision cuts", "abc", [](char* b) { return wsprintf(b, "%.3s", "abcdef"); }},
        {"mixed, as a refusal message is composed", "Instance 2 of Demo",
         [](char* b) { return wsprintf(b, "Instance %d of %s", 2, "Demo"); }},
        {"MCI request", "MCICommand( hwndContext, qchPath,`C:\\A.WAV',`play')",
         [](char* b) { return wsprintf(b, "MCICommand( hwndContext, qchPath,`%s',`%s')", "C:\\A.WAV", "play"); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        char buffer[1100];
        std::memset(buffer, '#', sizeof buffer);
        int written = row.format(buffer);
        EXPECT_STREQ(buffer, row.expect);
        EXPECT_EQ(written, static_cast<int>(std::string(row.expect).size()));
    }
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST(Wsprintf, WritesAtMost1024BytesWithTheZero) {
    Machine machine;
    std::string longText(2000, 'w');
    static const struct {
        const char* name;
        const char* format;
    } cases[] = {
        {"long string", "%s"},
        {"long string after text", "abc%s"},
        {"wide field", "%1500s"},
        {"absurd width", "%99999999999s"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        char buffer[1100];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(wsprintf(buffer, row.format, longText.c_str()), 1023);
        EXPECT_EQ(buffer[1023], '\0');
        EXPECT_EQ(buffer[1024], '#');  // nothing past the limit was touched
    }
}

TEST(Wsprintf, NullBufferOrFormatIsRefused) {
    Machine machine;
    char buffer[8] = "old";
    EXPECT_EQ(wsprintf(buffer, nullptr), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(wsprintf(nullptr, "%d", 1), 0);
    EXPECT_EQ(ErrorLines(), 2u);
}

TEST(AnsiUpper, UpperCasesInPlaceByTheCodePage) {
    Machine machine;
    static const struct {
        const char* name;
        const char* text;
        const char* expect;
    } cases[] = {
        {"empty", "", ""},
        {"digits and punctuation unchanged", "0-9 ,.;\t\n", "0-9 ,.;\t\n"},
        {"ASCII letters", "slide1.bmp All", "SLIDE1.BMP ALL"},
        {"accented small letters", "\xE0\xE9\xF1\xFE", "\xC0\xC9\xD1\xDE"},
        {"division sign stays", "\xF7", "\xF7"},
        {"sharp s and micro have no capital", "\xDF\xB5", "\xDF\xB5"},
        {"the code page's other small letters", "\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},
        {"capitals stay", "\xC0\x8A\x9F", "\xC0\x8A\x9F"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::string text = row.text;
        EXPECT_EQ(AnsiUpper(text.data()), text.data());
        EXPECT_EQ(text, row.expect);
    }
}

TEST(AnsiUpper, EveryByteUpperCasesOnceAndForAll) {
    Machine machine;
    for (int b = 1; b < 256; ++b) {
        SCOPED_TRACE(b);
        char c = static_cast<char>(b);
        char upper = base::ToUpperAnsi(c);
        EXPECT_EQ(base::ToUpperAnsi(upper), upper);  // capitals are their own capitals
        const char pair[2][2] = {{c, '\0'}, {upper, '\0'}};
        EXPECT_EQ(lstrcmpi(pair[0], pair[1]), 0);
        EXPECT_EQ(lstrcmp(pair[0], pair[1]) == 0, c == upper);
    }
}

TEST(AnsiUpper, CharacterInTheLowWordIsUpperCasedAlone) {
    Machine machine;
    auto asPointer = [](unsigned char c) { return reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(c)); };
    EXPECT_EQ(AnsiUpper(asPointer('a')), asPointer('A'));
    EXPECT_EQ(AnsiUpper(asPointer(0xE9)), asPointer(0xC9));
    EXPECT_EQ(AnsiUpper(asPointer('1')), asPointer('1'));
    EXPECT_EQ(AnsiUpper(nullptr), nullptr);
}

TEST(Lstr, Comparisons) {
    Machine machine;
    static const struct {
        const char* name;
        const char* a;
        const char* b;
        int cmp;   // sign of lstrcmp
        int cmpi;  // sign of lstrcmpi
    } cases[] = {
        {"both empty", "", "", 0, 0},
        {"empty first", "", "a", -1, -1},
        {"equal", "Exit()", "Exit()", 0, 0},
        {"case differs", "exit()", "EXIT()", 1, 0},
        {"prefix is smaller", "abc", "abcd", -1, -1},
        {"first difference decides", "abcz", "abcdefg", 1, 1},
        {"bytes compare unsigned", "\xE9", "z", 1, 1},
        {"accented case differs", "\xE9t\xE9", "\xC9T\xC9", 1, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Sign(lstrcmp(row.a, row.b)), row.cmp);
        EXPECT_EQ(Sign(lstrcmp(row.b, row.a)), -row.cmp);
        EXPECT_EQ(Sign(lstrcmpi(row.a, row.b)), row.cmpi);
    }
    EXPECT_EQ(ErrorLines(), 0u);
    // A null string is a caller's mistake: logged, and read as empty.
    EXPECT_EQ(lstrcmp(nullptr, ""), 0);
    EXPECT_LT(lstrcmpi(nullptr, "a"), 0);
    EXPECT_EQ(ErrorLines(), 2u);
}

TEST(Lstr, CopyConcatenateAndLength) {
    Machine machine;
    char buffer[32] = "stale contents";
    EXPECT_EQ(lstrcpy(buffer, "C:\\WINDOWS"), buffer);
    EXPECT_STREQ(buffer, "C:\\WINDOWS");
    EXPECT_EQ(lstrcat(buffer, "\\START.AVI"), buffer);
    EXPECT_STREQ(buffer, "C:\\WINDOWS\\START.AVI");
    EXPECT_EQ(lstrlen(buffer), 20);
    EXPECT_EQ(lstrcpy(buffer, ""), buffer);
    EXPECT_EQ(lstrlen(buffer), 0);
    EXPECT_EQ(lstrcat(buffer, ""), buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(lstrlen(nullptr), 0);
    EXPECT_EQ(ErrorLines(), 0u);

    // Null strings are refused without touching the buffer.
    lstrcpy(buffer, "keep");
    EXPECT_EQ(lstrcpy(buffer, nullptr), nullptr);
    EXPECT_EQ(lstrcat(buffer, nullptr), nullptr);
    EXPECT_EQ(lstrcpy(nullptr, "x"), nullptr);
    EXPECT_EQ(lstrcat(nullptr, "x"), nullptr);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(ErrorLines(), 4u);
}

}  // namespace
}  // namespace platform::kernel
