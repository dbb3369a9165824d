// upper_case_test.cpp: the two upper-casing rules agree on ASCII and part on the code page's
// letters, and each rule's equality is the equality of the upper-cased texts.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/upper_case.h"

namespace platform::base {
namespace {

TEST(UpperCase, EachRuleMapsItsOwnLetters) {
    static const struct {
        const char* name;
        const char* text;
        const char* ansi;
        const char* ascii;
    } rows[] = {
        {"empty", "", "", ""},
        {"ASCII letters and others", "Slide1.bmp _z@[`{", "SLIDE1.BMP _Z@[`{", "SLIDE1.BMP _Z@[`{"},
        {"accented small letters", "\xE0\xE9\xFE", "\xC0\xC9\xDE", "\xE0\xE9\xFE"},
        {"division sign", "\xF7", "\xF7", "\xF7"},
        {"the code page's other small letters", "\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},
        {"sharp s and micro", "\xDF\xB5", "\xDF\xB5", "\xDF\xB5"},
        {"capitals", "\xC0\xDE\x8A\x9F", "\xC0\xDE\x8A\x9F", "\xC0\xDE\x8A\x9F"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ToUpperAnsi(row.text), row.ansi);
        EXPECT_EQ(ToUpperAscii(row.text), row.ascii);
    }
}

TEST(UpperCase, EqualityIsThatOfTheUpperCasedTexts) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            std::string x(1, static_cast<char>(a));
            std::string y(1, static_cast<char>(b));
            ASSERT_EQ(EqualsIgnoringAnsiCase(x, y), ToUpperAnsi(x) == ToUpperAnsi(y)) << a << " " << b;
            ASSERT_EQ(EqualsIgnoringAsciiCase(x, y), ToUpperAscii(x) == ToUpperAscii(y)) << a << " " << b;
        }
    }
    EXPECT_TRUE(EqualsIgnoringAnsiCase("\xE9t\xE9", "\xC9T\xC9"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xE9t\xE9", "\xC9T\xC9"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("ab", "abc"));
}

}  // namespace
}  // namespace platform::base
