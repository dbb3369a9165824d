// global_memory.cpp: allocating, locking, unlocking and freeing global blocks, and the flat calls.
// Decisions: freeing a block that is still locked is refused (the handle is answered and the
// refusal logged) rather than done as Windows 3.1 does it, since the locker may still be using
// the address; the block stays live and shows up in leak checks. A moveable block of 0 bytes is
// a discarded block: it has a handle, but GlobalLock answers nullptr. Handle 0 is quietly
// refused everywhere (it is what a failed call gave); any other unknown handle is logged.
#include "platform/kernel/global_memory.h"

#include <charconv>
#include <cstring>
#include <string>

#include "platform/api/kernel_memory.h"
#include "platform/base/handle_ranges.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"

namespace platform::kernel {

namespace {

std::string HandleText(HGLOBAL handle) {
    char digits[8];
    auto result = std::to_chars(digits, digits + sizeof digits, handle, 16);
    return "0x" + std::string(digits, result.ptr);
}

void Refuse(const char* call, const std::string& why) { Sys().Log().Error(std::string(call) + ": " + why); }

}  // namespace

GlobalMemory::GlobalMemory()
    : m_blocks(base::GLOBAL_HANDLES.first, base::GLOBAL_HANDLES.last, base::GLOBAL_HANDLES.step) {}

GlobalBlock* GlobalMemory::FindOrReport(const char* call, HGLOBAL handle) const {
    if (handle == 0) return nullptr;
    GlobalBlock* block = m_blocks.Find(handle);
    if (block == nullptr) Refuse(call, "unknown or freed block " + HandleText(handle));
    return block;
}

HGLOBAL GlobalMemory::Alloc(UINT flags, DWORD bytes) {
    if (m_failuresLeft > 0) {
        --m_failuresLeft;
        return 0;
    }
    if (bytes > MAX_BLOCK_SIZE) {
        Refuse("GlobalAlloc", std::to_string(bytes) + " bytes is more than one block can hold");
        return 0;
    }
    auto block = std::make_unique<GlobalBlock>();
    block->kind = (flags & GMEM_MOVEABLE) != 0 ? BlockKind::Moveable : BlockKind::Fixed;
    block->size = bytes;
    if (bytes == 0 && block->kind == BlockKind::Fixed) {
        Refuse("GlobalAlloc", "a fixed block of 0 bytes");
        return 0;
    }
    if (bytes > 0) {
        // calloc/malloc rather than new: a host out of memory gives a null block, not an abort.
        void* memory = (flags & GMEM_ZEROINIT) != 0 ? std::calloc(bytes, 1) : std::malloc(bytes);
        if (memory == nullptr) return 0;
        if ((flags & GMEM_ZEROINIT) == 0) std::memset(memory, FILL_BYTE, bytes);
        block->bytes.reset(static_cast<std::byte*>(memory));
    }
    HGLOBAL handle = m_blocks.Add(std::move(block));
    if (handle == 0) Refuse("GlobalAlloc", "every global handle is in use");
    return handle;
}

void* GlobalMemory::Lock(HGLOBAL handle) {
    GlobalBlock* block = FindOrReport("GlobalLock", handle);
    if (block == nullptr || block->bytes == nullptr) return nullptr;
    if (block->kind == BlockKind::Moveable) ++block->lockCount;
    return block->bytes.get();
}

bool GlobalMemory::Unlock(HGLOBAL handle) {
    GlobalBlock* block = FindOrReport("GlobalUnlock", handle);
    if (block == nullptr || block->kind == BlockKind::Fixed) return false;
    if (block->lockCount == 0) {
        if (block->bytes != nullptr) Refuse("GlobalUnlock", "block " + HandleText(handle) + " is not locked");
        return false;
    }
    --block->lockCount;
    return block->lockCount > 0;
}

HGLOBAL GlobalMemory::Free(HGLOBAL handle) {
    GlobalBlock* block = FindOrReport("GlobalFree", handle);
    if (block == nullptr) return handle;
    if (block->lockCount > 0) {
        Refuse("GlobalFree", "block " + HandleText(handle) + " is still locked (" + std::to_string(block->lockCount) +
                                 " locks); not freed");
        return handle;
    }
    m_blocks.Remove(handle);
    return 0;
}

DWORD GlobalMemory::Size(HGLOBAL handle) const {
    GlobalBlock* block = FindOrReport("GlobalSize", handle);
    return block == nullptr ? 0 : block->size;
}

std::uint32_t GlobalMemory::LockCount(HGLOBAL handle) const {
    GlobalBlock* block = m_blocks.Find(handle);
    return block == nullptr ? 0 : block->lockCount;
}

bool GlobalMemory::CheckInvariants() const {
    bool ok = true;
    m_blocks.ForEach([&ok](std::uint16_t, const GlobalBlock& block) {
        if (block.size > MAX_BLOCK_SIZE) ok = false;
        if ((block.bytes == nullptr) != (block.size == 0)) ok = false;
        if (block.kind == BlockKind::Fixed && (block.lockCount != 0 || block.size == 0)) ok = false;
        if (block.bytes == nullptr && block.lockCount != 0) ok = false;
    });
    return ok;
}

void FailNextAllocations(int count) { Kernel().Memory().FailNextAllocations(count); }

std::size_t LiveGlobalBlocks() { return Kernel().Memory().LiveBlocks(); }

}  // namespace platform::kernel

// ---- The flat calls -------------------------------------------------------------------------

using platform::kernel::Kernel;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) { return Kernel().Memory().Alloc(flags, bytes); }

LPVOID GlobalLock(HGLOBAL block) { return Kernel().Memory().Lock(block); }

BOOL GlobalUnlock(HGLOBAL block) { return Kernel().Memory().Unlock(block) ? TRUE : FALSE; }

HGLOBAL GlobalFree(HGLOBAL block) { return Kernel().Memory().Free(block); }

DWORD GlobalSize(HGLOBAL block) { return Kernel().Memory().Size(block); }

void hmemcpy(void* destination, const void* source, LONG count) {
    if (count <= 0) return;
    if (destination == nullptr || source == nullptr) {
        platform::Sys().Log().Error("hmemcpy: null address");
        return;
    }
    std::memmove(destination, source, static_cast<std::size_t>(count));
}
