// base_test.cpp: the byte cursor, bounded copies, checked sizes and handle tables never overrun.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/base/bounded_copy.h"
#include "platform/base/byte_cursor.h"
#include "platform/base/checked_size.h"
#include "platform/base/handle_table.h"

namespace platform::base {
namespace {

TEST(ByteCursor, ReadsLittleEndianAndStopsAtTheEnd) {
    const std::uint8_t bytes[] = {0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF};
    ByteCursor c = MakeCursor(bytes, sizeof bytes);
    EXPECT_EQ(TakeU16(c), 0x1234);
    EXPECT_EQ(TakeU32(c), 0x12345678u);
    EXPECT_FALSE(c.shortRead);
    EXPECT_EQ(TakeU16(c), 0x00FF);  // one byte left: the missing high byte reads as zero
    EXPECT_TRUE(c.shortRead);
    EXPECT_EQ(c.left, 0u);
    EXPECT_EQ(TakeU8(c), 0);
}

TEST(ByteCursor, ShortCopiesAndSkipsAreClampedAndFlagged) {
    const std::uint8_t bytes[] = {1, 2, 3};
    ByteCursor c = MakeCursor(bytes, sizeof bytes);
    std::uint8_t out[5] = {9, 9, 9, 9, 9};
    TakeBytes(c, out, 5);
    EXPECT_TRUE(c.shortRead);
    EXPECT_EQ(out[2], 3);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(out[4], 0);

    ByteCursor d = MakeCursor(bytes, sizeof bytes);
    Skip(d, 100);
    EXPECT_TRUE(d.shortRead);
    EXPECT_EQ(d.left, 0u);

    const char text[] = {'a', 'b'};
    ByteCursor e = MakeCursor(text, sizeof text);
    EXPECT_EQ(TakeCString(e), "ab");
    EXPECT_TRUE(e.shortRead);
}

TEST(CopyBounded, AlwaysTerminatesAndReportsCutting) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_TRUE(CopyBounded(buffer, sizeof buffer, "abc"));
    EXPECT_STREQ(buffer, "abc");
    EXPECT_FALSE(CopyBounded(buffer, sizeof buffer, "abcdef"));
    EXPECT_STREQ(buffer, "abc");
    EXPECT_TRUE(CopyBounded(buffer, sizeof buffer, ""));
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(BoundedLength("abcdef", 3), 3u);
    EXPECT_EQ(BoundedLength(nullptr, 3), 0u);
}

TEST(CheckedSize, RefusesWhatWouldWrap) {
    std::uint32_t out = 7;
    EXPECT_TRUE(CheckedMul<std::uint32_t>(65536, 65535, out));
    EXPECT_FALSE(CheckedMul<std::uint32_t>(65536, 65536, out));
    EXPECT_FALSE(CheckedAdd<std::uint32_t>(std::numeric_limits<std::uint32_t>::max(), 1, out));
    EXPECT_TRUE(CheckedMulAdd<std::uint32_t>(640, 480, 1078, out));
    EXPECT_EQ(out, 640u * 480u + 1078u);
}

TEST(HandleTable, HandlesAreNotReusedUntilTheRangeWraps) {
    HandleTable<int> table(0x10, 0x16, 2);  // room for 0x10, 0x12, 0x14, 0x16
    std::uint16_t a = table.Add(std::make_unique<int>(1));
    std::uint16_t b = table.Add(std::make_unique<int>(2));
    EXPECT_EQ(a, 0x10);
    EXPECT_EQ(b, 0x12);
    ASSERT_NE(table.Remove(a), nullptr);
    EXPECT_EQ(table.Find(a), nullptr);       // stale
    EXPECT_EQ(table.Remove(a), nullptr);     // double free is just unknown
    EXPECT_EQ(table.Add(std::make_unique<int>(3)), 0x14);
    EXPECT_EQ(table.Add(std::make_unique<int>(4)), 0x16);
    EXPECT_EQ(table.Add(std::make_unique<int>(5)), 0x10);  // wrapped: the freed one comes back
    EXPECT_EQ(table.Add(std::make_unique<int>(6)), 0);     // full
    EXPECT_EQ(*table.Find(b), 2);
}

TEST(HandleTable, FindIfAnswersTheFirstObjectInHandleOrderThatMatches) {
    HandleTable<int> table(0x10, 0x16, 2);
    table.Add(std::make_unique<int>(7));
    std::uint16_t second = table.Add(std::make_unique<int>(8));
    table.Add(std::make_unique<int>(8));
    EXPECT_EQ(table.FindIf([](int value) { return value == 8; }), table.Find(second));
    EXPECT_EQ(table.FindIf([](int value) { return value == 9; }), nullptr);
}

}  // namespace
}  // namespace platform::base
