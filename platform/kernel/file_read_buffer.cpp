// file_read_buffer.cpp: serving reads from the buffered bytes, refilling at the position read.
// A refill is one host read: a short answer is kept as it is (the next read that needs more asks
// again), so a small file costs a single read and the end is confirmed only when a caller reads
// past it, as an unbuffered reader would.
#include "platform/kernel/file_read_buffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace platform::kernel {

namespace {

// One host read, retried when a signal interrupts it: the bytes read, or -1.
std::int64_t ReadOnce(int fd, char* out, std::size_t count, std::int64_t at) {
    for (;;) {
        ssize_t got = ::pread(fd, out, count, static_cast<off_t>(at));
        if (got >= 0 || errno != EINTR) return got;
    }
}

// Host reads until count bytes or the end: the bytes read, or -1.
std::int64_t ReadFully(int fd, char* out, std::int64_t count, std::int64_t at) {
    std::int64_t done = 0;
    while (done < count) {
        std::int64_t got = ReadOnce(fd, out + done, static_cast<std::size_t>(count - done), at + done);
        if (got < 0) return -1;
        if (got == 0) break;
        done += got;
    }
    return done;
}

}  // namespace

std::int64_t FileReadBuffer::Read(int fd, std::int64_t position, char* out, std::int64_t count, int& hostError) {
    std::int64_t done = 0;
    std::int64_t end = m_start + static_cast<std::int64_t>(m_length);
    if (m_length > 0 && position >= m_start && position < end) {
        done = std::min(count, end - position);
        std::memcpy(out, m_bytes.get() + (position - m_start), static_cast<std::size_t>(done));
    }
    while (done < count) {
        std::int64_t at = position + done;
        std::int64_t wanted = count - done;
        if (wanted >= static_cast<std::int64_t>(CAPACITY)) {
            std::int64_t got = ReadFully(fd, out + done, wanted, at);
            if (got < 0) {
                hostError = errno;
                return -1;
            }
            return done + got;
        }
        if (!m_bytes) m_bytes = std::make_unique_for_overwrite<char[]>(CAPACITY);
        m_length = 0;
        std::int64_t got = ReadOnce(fd, m_bytes.get(), CAPACITY, at);
        if (got < 0) {
            hostError = errno;
            return -1;
        }
        if (got == 0) break;
        m_start = at;
        m_length = static_cast<std::size_t>(got);
        std::int64_t taken = std::min(wanted, got);
        std::memcpy(out + done, m_bytes.get(), static_cast<std::size_t>(taken));
        done += taken;
    }
    return done;
}

}  // namespace platform::kernel
