// dos_files.cpp: the folders, the search and the open-file table of one machine.
// Host files are opened read-only, without following a last link (the located path is already
// real) and without blocking, and only regular files are kept: a folder, device or pipe named
// by a title is refused as DOS refuses a directory, with "access denied". Reads go through each
// file's read-ahead (file_read_buffer.h); asking for the size (a seek from the end) drops it.
#include "platform/kernel/dos_files.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/event_log.h"
#include "platform/core/machine_config.h"
#include "platform/kernel/file_read_buffer.h"
#include "platform/kernel/kernel_state.h"

namespace platform::kernel {

namespace {

constexpr std::int64_t MAX_POSITION = std::numeric_limits<LONG>::max();

// A name for the log: quoted, and cut when it is far too long to be a DOS name anyway.
std::string Quoted(std::string_view name) {
    constexpr std::size_t shown = 60;
    std::string out = "\"";
    out += name.substr(0, shown);
    if (name.size() > shown) out += "...";
    out += "\"";
    return out;
}

std::string HandleText(HFILE file) { return "file handle " + std::to_string(file); }

}  // namespace

struct DosFiles::OpenDosFile {
    OpenDosFile(int descriptor, std::string path) : fd(descriptor), dosPath(std::move(path)) {}
    ~OpenDosFile() { ::close(fd); }
    OpenDosFile(const OpenDosFile&) = delete;
    OpenDosFile& operator=(const OpenDosFile&) = delete;

    int fd;
    std::string dosPath;
    std::int64_t position = 0;
    FileReadBuffer readAhead;
};

DosFiles::DosFiles(const MachineConfig& config, EventLog& log)
    : m_log(log), m_drives(config.drives), m_open(FIRST_FILE_HANDLE, LAST_FILE_HANDLE, 2) {
    m_current = ParseFolderSetting("current folder", config.currentDir);
    m_windows = ParseFolderSetting("Windows folder", config.windowsDir);
    if (m_windows) m_windowsText = FormatDosPath(*m_windows);
}

DosFiles::~DosFiles() {
    m_open.ForEach([this](std::uint16_t handle, const OpenDosFile& file) {
        m_log.Error(HandleText(handle) + " (" + file.dosPath + ") was still open at shutdown; closed");
    });
}

std::optional<DosPath> DosFiles::ParseFolderSetting(std::string_view what, std::string_view text) {
    if (text.empty()) return std::nullopt;
    ParsedName parsed = ParseDosName(text, nullptr);
    if (parsed.problem != NameProblem::None) {
        m_log.Error("the " + std::string(what) + " setting " + Quoted(text) + " " +
                    std::string(DescribeNameProblem(parsed.problem)));
        return std::nullopt;
    }
    return parsed.path;
}

bool DosFiles::SetTitleFolder(std::string_view dosPath) {
    m_title.reset();
    if (dosPath.empty()) return true;
    ParsedName parsed = ParseDosName(dosPath, m_current ? &*m_current : nullptr);
    if (parsed.problem != NameProblem::None) {
        m_log.Error("title folder " + Quoted(dosPath) + " refused: it " +
                    std::string(DescribeNameProblem(parsed.problem)));
        return false;
    }
    m_title = parsed.path;
    return true;
}

LocatedFile DosFiles::Refuse(std::string_view caller, std::string_view name, DosError error,
                             std::string_view reason) {
    m_log.Error(std::string(caller) + ": " + Quoted(name) + " refused: " + std::string(reason));
    LocatedFile out;
    out.error = error;
    return out;
}

LocatedFile DosFiles::Lookup(const DosPath& path, HostView& view, std::string& refusal) const {
    HostEntry entry = m_drives.Find(path, view);
    LocatedFile out;
    out.dosPath = FormatDosPath(path);
    out.error = entry.error;
    refusal = std::move(entry.refusal);
    if (out.error == DosError::None && entry.isFolder) out.error = DosError::AccessDenied;
    if (out.error == DosError::None) out.host = std::move(entry.host);
    return out;
}

LocatedFile DosFiles::Locate(std::string_view caller, std::string_view name, FileSearch search) {
    if (name.empty()) return LocatedFile{DosError::FileNotFound, {}, {}};
    // Checked before the search, which passes over a folder too deep to hold a name that fits.
    if (name.size() > DOS_MAX_PATH) {
        return Refuse(caller, name, DosError::PathNotFound, "it " + std::string(DescribeNameProblem(NameProblem::TooLong)));
    }

    HostView view;
    if (search == FileSearch::OpenFileRules && IsBareName(name)) {
        const DosPath* folders[] = {m_current ? &*m_current : nullptr, m_title ? &*m_title : nullptr,
                                    m_windows ? &*m_windows : nullptr};
        for (const DosPath* folder : folders) {
            if (folder == nullptr) continue;
            ParsedName parsed = ParseDosName(name, folder);
            if (parsed.problem == NameProblem::TooLong) continue;  // this folder cannot hold the name
            if (parsed.problem != NameProblem::None) {
                return Refuse(caller, name, parsed.error, "it " + std::string(DescribeNameProblem(parsed.problem)));
            }
            std::string refusal;
            LocatedFile found = Lookup(parsed.path, view, refusal);
            // A folder that is missing, or on a drive that is not mapped, is passed over as
            // Windows passes over a search folder that does not exist.
            if (found.error == DosError::FileNotFound || found.error == DosError::PathNotFound) continue;
            if (!refusal.empty()) return Refuse(caller, name, found.error, refusal);
            return found;
        }
        return LocatedFile{DosError::FileNotFound, {}, {}};
    }

    ParsedName parsed = ParseDosName(name, m_current ? &*m_current : nullptr);
    if (parsed.problem != NameProblem::None) {
        return Refuse(caller, name, parsed.error, "it " + std::string(DescribeNameProblem(parsed.problem)));
    }
    std::string refusal;
    LocatedFile found = Lookup(parsed.path, view, refusal);
    if (!refusal.empty()) return Refuse(caller, name, found.error, refusal);
    return found;
}

LocatedFile DosFiles::Parse(std::string_view caller, std::string_view name) {
    if (name.empty()) return LocatedFile{DosError::FileNotFound, {}, {}};
    ParsedName parsed = ParseDosName(name, m_current ? &*m_current : nullptr);
    if (parsed.problem != NameProblem::None) {
        return Refuse(caller, name, parsed.error, "it " + std::string(DescribeNameProblem(parsed.problem)));
    }
    LocatedFile out;
    out.dosPath = FormatDosPath(parsed.path);
    return out;
}

HFILE DosFiles::Open(const LocatedFile& file, DosError& error) {
    assert(file.error == DosError::None && !file.host.empty());
    if (m_open.Size() >= MAX_OPEN_FILES) {
        error = DosError::TooManyOpenFiles;
        m_log.Error("cannot open " + file.dosPath + ": " + std::to_string(MAX_OPEN_FILES) + " files are open already");
        return HFILE_ERROR;
    }
    int fd = ::open(file.host.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        int cause = errno;
        error = cause == ENOENT ? DosError::FileNotFound
                : (cause == EMFILE || cause == ENFILE) ? DosError::TooManyOpenFiles
                                                       : DosError::AccessDenied;
        return HFILE_ERROR;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = DosError::AccessDenied;
        return HFILE_ERROR;
    }
    std::uint16_t handle = m_open.Add(std::make_unique<OpenDosFile>(fd, file.dosPath));
    if (handle == 0) {  // unreachable while MAX_OPEN_FILES is below the range; the table closed fd
        error = DosError::TooManyOpenFiles;
        return HFILE_ERROR;
    }
    error = DosError::None;
    return handle;
}

DosFiles::OpenDosFile* DosFiles::Find(HFILE file) const {
    if (file <= 0 || file > 0xFFFF) return nullptr;
    return m_open.Find(static_cast<std::uint16_t>(file));
}

bool DosFiles::IsOpen(HFILE file) const { return Find(file) != nullptr; }

bool DosFiles::Close(HFILE file) {
    if (Find(file) == nullptr) return false;
    m_open.Remove(static_cast<std::uint16_t>(file));
    return true;
}

LONG DosFiles::Read(HFILE file, void* buffer, LONG count) {
    OpenDosFile* open = Find(file);
    assert(open != nullptr && count >= 0);
    if (m_failReads > 0) {
        --m_failReads;
        m_log.Error("reading " + open->dosPath + " failed: injected read fault");
        return -1;
    }
    std::int64_t wanted = std::min<std::int64_t>(count, MAX_POSITION - open->position);
    if (wanted <= 0) return 0;
    assert(buffer != nullptr);
    int hostError = 0;
    std::int64_t done = open->readAhead.Read(open->fd, open->position, static_cast<char*>(buffer), wanted, hostError);
    if (done < 0) {
        m_log.Error("reading " + open->dosPath + " failed: " + std::strerror(hostError));
        return -1;
    }
    open->position += done;
    return static_cast<LONG>(done);
}

LONG DosFiles::Seek(HFILE file, LONG offset, int origin) {
    OpenDosFile* open = Find(file);
    assert(open != nullptr && origin >= 0 && origin <= 2);
    std::int64_t from = 0;
    if (origin == 1) from = open->position;
    if (origin == 2) {
        struct stat info {};
        if (::fstat(open->fd, &info) != 0) {
            m_log.Error("_llseek: the size of " + open->dosPath + " cannot be read");
            return -1;
        }
        from = info.st_size;
        // Whoever asks for the size is told the file as it is now; the reads that follow agree.
        open->readAhead.Drop();
    }
    std::int64_t target = from + offset;
    if (target < 0 || target > MAX_POSITION) {
        m_log.Error("_llseek: position " + std::to_string(target) + " of " + open->dosPath + " is out of range");
        return -1;
    }
    open->position = target;
    return static_cast<LONG>(target);
}

void DosFiles::CheckInvariants() const {
    assert(m_open.Size() <= MAX_OPEN_FILES);
    m_open.ForEach([](std::uint16_t handle, const OpenDosFile& file) {
        assert(handle % 2 == 1 && handle >= FIRST_FILE_HANDLE);
        assert(file.fd >= 0);
        assert(file.position >= 0 && file.position <= MAX_POSITION);
        assert(file.readAhead.CheckInvariants());
        (void)handle;
        (void)file;
    });
}

bool SetTitleFolder(std::string_view dosPath) { return Kernel().Files().SetTitleFolder(dosPath); }

void FailNextFileReads(int count) { Kernel().Files().FailNextReads(count); }

std::size_t OpenFileCount() { return Kernel().Files().OpenCount(); }

}  // namespace platform::kernel
