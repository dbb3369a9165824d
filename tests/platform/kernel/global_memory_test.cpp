// global_memory_test.cpp: global blocks keep their bytes, count locks, refuse bad handles and
// locked frees without harm, fail on request, and never leak past GlobalFree.
#include "platform/kernel/global_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/api/kernel_memory.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"
#include "tests/support/log_lines.h"

namespace platform::kernel {
namespace {

std::size_t ErrorLines() { return testsupport::EventLinesSince(0, "error").size(); }

bool AllBytesAre(const void* p, std::size_t n, unsigned char value) {
    const auto* bytes = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (bytes[i] != value) return false;
    return true;
}

TEST(GlobalMemory, FlagsHaveTheirDocumentedValues) {
    EXPECT_EQ(GMEM_FIXED, 0x0000);
    EXPECT_EQ(GMEM_MOVEABLE, 0x0002);
    EXPECT_EQ(GMEM_ZEROINIT, 0x0040);
    EXPECT_EQ(GHND, 0x0042);
    EXPECT_EQ(GPTR, 0x0040);
}

TEST(GlobalMemory, AllocationsGiveDistinctBlocksOfTheirSize) {
    Machine machine;
    static const struct {
        const char* name;
        UINT flags;
        DWORD bytes;
        bool zeroed;
    } cases[] = {
        {"one byte moveable", GMEM_MOVEABLE, 1, false},
        {"moveable zero-filled", GMEM_MOVEABLE | GMEM_ZEROINIT, 300, true},
        {"GHND", GHND, 4096, true},
        {"fixed", GMEM_FIXED, 64, false},
        {"GPTR", GPTR, 64, true},
        {"more than 64 KB", GHND, 200000, true},
        {"largest block", GMEM_MOVEABLE, GlobalMemory::MAX_BLOCK_SIZE, false},
    };
    std::vector<HGLOBAL> handles;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        HGLOBAL h = GlobalAlloc(row.flags, row.bytes);
        ASSERT_NE(h, 0);
        for (HGLOBAL other : handles) EXPECT_NE(h, other);
        handles.push_back(h);
        EXPECT_EQ(GlobalSize(h), row.bytes);
        auto* p = static_cast<unsigned char*>(GlobalLock(h));
        ASSERT_NE(p, nullptr);
        // Without GMEM_ZEROINIT the bytes are deliberately not zero, so reliance on it shows.
        EXPECT_EQ(AllBytesAre(p, row.bytes, 0), row.zeroed);
        std::memset(p, 0xA5, row.bytes);  // the whole block is writable (ASan checks the bounds)
        GlobalUnlock(h);
    }
    EXPECT_EQ(LiveGlobalBlocks(), handles.size());
    EXPECT_TRUE(Kernel().Memory().CheckInvariants());
    for (HGLOBAL h : handles) EXPECT_EQ(GlobalFree(h), 0);
    EXPECT_EQ(LiveGlobalBlocks(), 0u);
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST(GlobalMemory, ContentsSurviveUnlockAndRelock) {
    Machine machine;
    HGLOBAL h = GlobalAlloc(GHND, 16);
    std::memcpy(GlobalLock(h), "panel record", 13);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(h)), "panel record");
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST(GlobalMemory, LocksAreCountedAndUnlockSaysWhetherStillLocked) {
    Machine machine;
    HGLOBAL h = GlobalAlloc(GHND, 8);
    void* first = GlobalLock(h);
    void* second = GlobalLock(h);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Kernel().Memory().LockCount(h), 2u);
    EXPECT_TRUE(GlobalUnlock(h));   // one lock left
    EXPECT_FALSE(GlobalUnlock(h));  // now unlocked
    EXPECT_EQ(Kernel().Memory().LockCount(h), 0u);
    EXPECT_EQ(ErrorLines(), 0u);

    // An unbalanced unlock is refused, logged, and leaves the count at zero.
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(Kernel().Memory().LockCount(h), 0u);
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_EQ(GlobalFree(h), 0);
}

TEST(GlobalMemory, FixedBlocksAreNeverCountedAsLocked) {
    Machine machine;
    HGLOBAL h = GlobalAlloc(GPTR, 8);
    ASSERT_NE(GlobalLock(h), nullptr);
    EXPECT_EQ(Kernel().Memory().LockCount(h), 0u);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GlobalFree(h), 0);  // freeing a fixed block after locking it is allowed
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST(GlobalMemory, FreeingALockedBlockIsRefusedAndTheBlockStaysIntact) {
    Machine machine;
    HGLOBAL h = GlobalAlloc(GHND, 32);
    auto* p = static_cast<char*>(GlobalLock(h));
    std::memcpy(p, "still in use", 13);
    EXPECT_EQ(GlobalFree(h), h);
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_EQ(LiveGlobalBlocks(), 1u);
    EXPECT_STREQ(p, "still in use");  // the locker's address still reaches the block
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GlobalFree(h), 0);
    EXPECT_EQ(LiveGlobalBlocks(), 0u);
}

TEST(GlobalMemory, BadHandlesAreRefusedAndLogged) {
    Machine machine;
    HGLOBAL live = GlobalAlloc(GHND, 4);
    HGLOBAL freed = GlobalAlloc(GHND, 4);
    ASSERT_EQ(GlobalFree(freed), 0);
    HGLOBAL next = GlobalAlloc(GHND, 4);
    EXPECT_NE(next, freed);  // a freed handle is not handed out again

    static const struct {
        const char* name;
        HGLOBAL handle;
        std::size_t errorsPerCall;
    } cases[] = {
        {"zero: what a failed call gave, refused quietly", 0, 0},
        {"never allocated", 0x1001, 1},
        {"outside the global range", 0x7002, 1},
        {"already freed", freed, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::size_t before = ErrorLines();
        EXPECT_EQ(GlobalLock(row.handle), nullptr);
        EXPECT_FALSE(GlobalUnlock(row.handle));
        EXPECT_EQ(GlobalSize(row.handle), 0u);
        EXPECT_EQ(GlobalFree(row.handle), row.handle);
        EXPECT_EQ(ErrorLines() - before, 4 * row.errorsPerCall);
    }
    // None of it touched the live blocks.
    EXPECT_EQ(LiveGlobalBlocks(), 2u);
    EXPECT_EQ(GlobalSize(live), 4u);
    EXPECT_TRUE(Kernel().Memory().CheckInvariants());
    GlobalFree(live);
    GlobalFree(next);
}

TEST(GlobalMemory, RefusedAllocations) {
    Machine machine;
    static const struct {
        const char* name;
        UINT flags;
        DWORD bytes;
    } cases[] = {
        {"fixed block of 0 bytes", GMEM_FIXED, 0},
        {"one byte past the largest block", GHND, GlobalMemory::MAX_BLOCK_SIZE + 1},
        {"4 GB less one", GHND, 0xFFFFFFFFu},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::size_t before = ErrorLines();
        EXPECT_EQ(GlobalAlloc(row.flags, row.bytes), 0);
        EXPECT_EQ(ErrorLines() - before, 1u);
    }
    EXPECT_EQ(LiveGlobalBlocks(), 0u);
}

TEST(GlobalMemory, MoveableBlockOfZeroBytesIsDiscarded) {
    Machine machine;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(h, 0);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GlobalFree(h), 0);
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST(GlobalMemory, FailNextAllocationsFailsExactlyThatMany) {
    Machine machine;
    FailNextAllocations(2);
    EXPECT_EQ(GlobalAlloc(GHND, 10), 0);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 10), 0);
    HGLOBAL h = GlobalAlloc(GHND, 10);
    EXPECT_NE(h, 0);
    EXPECT_EQ(LiveGlobalBlocks(), 1u);
    EXPECT_EQ(ErrorLines(), 0u);  // running out of memory is not a caller's mistake

    FailNextAllocations(5);
    FailNextAllocations(0);  // cancels what was left
    EXPECT_NE(GlobalAlloc(GHND, 10), 0);
}

TEST(GlobalMemory, FailuresDoNotOutliveTheMachine) {
    {
        Machine machine;
        ASSERT_NE(GlobalAlloc(GHND, 1), 0);  // left live on purpose: the machine takes it down
        FailNextAllocations(3);
    }
    Machine fresh;
    EXPECT_EQ(LiveGlobalBlocks(), 0u);
    HGLOBAL h = GlobalAlloc(GHND, 1);
    EXPECT_NE(h, 0);
    GlobalFree(h);
}

TEST(Hmemcpy, CopiesHugeAndOverlappingRanges) {
    Machine machine;
    const LONG size = 70000;  // past one 64 KB segment
    HGLOBAL source = GlobalAlloc(GHND, size);
    HGLOBAL target = GlobalAlloc(GHND, size);
    auto* s = static_cast<unsigned char*>(GlobalLock(source));
    auto* t = static_cast<unsigned char*>(GlobalLock(target));
    for (LONG i = 0; i < size; ++i) s[i] = static_cast<unsigned char>(i * 7);
    hmemcpy(t, s, size);
    EXPECT_EQ(std::memcmp(s, t, size), 0);

    hmemcpy(s + 1, s, 100);  // overlapping forward: each byte moves up by one, intact
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(s[i], static_cast<unsigned char>((i - 1) * 7));

    hmemcpy(t, s, 0);
    hmemcpy(t, s, -5);
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(ErrorLines(), 0u);
    hmemcpy(nullptr, s, 10);
    EXPECT_EQ(ErrorLines(), 1u);

    GlobalUnlock(source);
    GlobalUnlock(target);
    GlobalFree(source);
    GlobalFree(target);
}

}  // namespace
}  // namespace platform::kernel
