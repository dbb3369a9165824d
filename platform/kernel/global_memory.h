// global_memory.h: the global memory blocks of one machine, behind 16-bit handles.
// Owns every block's bytes, kind, size and lock count. Invariants: a block's bytes never move
// while it lives; a fixed block is never counted as locked; a freed handle is never answered
// again (the handle table does not reuse it until the range wraps); nothing outlives the machine.
// Elsewhere: the flat calls (platform/api/kernel_memory.h, defined at the end of global_memory.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/api/win_types.h"
#include "platform/base/handle_table.h"

namespace platform::kernel {

enum class BlockKind { Fixed, Moveable };

struct GlobalBlock {
    struct FreeBytes {
        void operator()(std::byte* block) const { std::free(block); }
    };

    BlockKind kind = BlockKind::Moveable;
    std::uint32_t size = 0;
    std::uint32_t lockCount = 0;
    std::unique_ptr<std::byte[], FreeBytes> bytes;  // null exactly when size is 0
};

class GlobalMemory {
public:
    // The largest block Windows 3.1 gives in 386 enhanced mode: 16 MB less 64 KB.
    static constexpr std::uint32_t MAX_BLOCK_SIZE = 0xFF0000;
    // Bytes of a block allocated without GMEM_ZEROINIT: not zero, so code that wrongly relies on
    // zeroed memory fails the same way on every run.
    static constexpr std::uint8_t FILL_BYTE = 0xCD;

    GlobalMemory();

    HGLOBAL Alloc(UINT flags, DWORD bytes);
    void* Lock(HGLOBAL handle);
    bool Unlock(HGLOBAL handle);
    HGLOBAL Free(HGLOBAL handle);
    DWORD Size(HGLOBAL handle) const;

    void FailNextAllocations(int count) { m_failuresLeft = count > 0 ? count : 0; }
    std::size_t LiveBlocks() const { return m_blocks.Size(); }
    // The lock count of a live block; 0 for an unknown handle.
    std::uint32_t LockCount(HGLOBAL handle) const;
    // Walks every block and checks the invariants above; false on the first that fails.
    bool CheckInvariants() const;

private:
    GlobalBlock* FindOrReport(const char* call, HGLOBAL handle) const;

    base::HandleTable<GlobalBlock> m_blocks;
    int m_failuresLeft = 0;
};

// For tests: the next `count` allocations on the current machine fail as if memory ran out.
// 0 stops failing at once. The setting dies with the machine.
void FailNextAllocations(int count);
// How many global blocks are live on the current machine, for leak checks.
std::size_t LiveGlobalBlocks();

}  // namespace platform::kernel
