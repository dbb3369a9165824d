// file_read_buffer.h: read-ahead for one open DOS file, so that a reader taking a file a few bytes
// at a time (a GIF's sub-blocks, one length byte then the block) costs one host read per 64 KiB
// instead of one per call. Reads of a buffer's size or more go straight to the caller's memory.
// Invariant: the buffer holds bytes [start, start + length) of the file as the host last gave
// them, and nothing else is remembered: the end of the file is never cached, so a read that the
// buffer cannot satisfy asks the host again (a file that grew is read on).
// Elsewhere: positions, handles and read faults (dos_files.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::kernel {

class FileReadBuffer {
public:
    static constexpr std::size_t CAPACITY = 64 * 1024;

    // Reads up to count bytes at position of the host file fd into out: the bytes read, fewer
    // only at the end of the file; or -1 with the host's errno in hostError.
    std::int64_t Read(int fd, std::int64_t position, char* out, std::int64_t count, int& hostError);
    // Forgets what it holds, so that the next read sees the file as it is now.
    void Drop() { m_length = 0; }

    bool CheckInvariants() const { return m_start >= 0 && m_length <= CAPACITY && (m_length == 0 || m_bytes); }

private:
    std::unique_ptr<char[]> m_bytes;  // allocated by the first read that needs it
    std::int64_t m_start = 0;
    std::size_t m_length = 0;
};

}  // namespace platform::kernel
