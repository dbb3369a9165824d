// trim_test.cpp: Trim cuts the caller's blanks at both ends and nothing inside or beyond them.
#include <gtest/gtest.h>

#include "platform/base/trim.h"

namespace platform::base {
namespace {

TEST(Trim, CutsTheBlanksAtBothEnds) {
    static const struct {
        const char* name;
        std::string_view text;
        std::string_view blanks;
        std::string_view expect;
    } rows[] = {
        {"empty", "", WHITE_SPACE, ""},
        {"only blanks", " \t\r\n\v\f", WHITE_SPACE, ""},
        {"nothing to cut", "a b", WHITE_SPACE, "a b"},
        {"both ends, inside kept", "\t a  b \r\n", WHITE_SPACE, "a  b"},
        {"one character", " x ", WHITE_SPACE, "x"},
        {"the caller's blanks only", "\f wait 10\v ", " \t\r", "\f wait 10\v"},
        {"a zero byte is no blank", std::string_view("\0a\0", 3), WHITE_SPACE, std::string_view("\0a\0", 3)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Trim(row.text, row.blanks), row.expect);
    }
}

}  // namespace
}  // namespace platform::base
