// dos_files.h: the machine's DOS files: the current, title and Windows folders, the search for a
// name, and the table of open files with their positions, plus the read-fault seam for tests.
// Invariants: at most MAX_OPEN_FILES files are open; each has an open host descriptor and a
// position in 0..0x7FFFFFFF; every file still open when the machine shuts down is closed (and
// reported). Handles are not reused until their range wraps, so a stale one is simply unknown.
// Elsewhere: the flat calls (file_api.cpp), names (dos_path.h), host lookup (drive_map.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/win_types.h"
#include "platform/base/handle_table.h"
#include "platform/kernel/dos_path.h"
#include "platform/kernel/drive_map.h"

namespace platform {
struct MachineConfig;
class EventLog;
}  // namespace platform

namespace platform::kernel {

// File handles are odd, so they never equal a handle of another kind (those are even); DOS's
// own devices hold 0..4.
constexpr std::uint16_t FIRST_FILE_HANDLE = 5;
constexpr std::uint16_t LAST_FILE_HANDLE = 0x7FFF;
// Like a DOS FILES= setting: far more than the library ever holds at once.
constexpr std::size_t MAX_OPEN_FILES = 64;

enum class FileSearch {
    CurrentFolder,  // the name as given, from the current folder (_lopen, names with a folder)
    OpenFileRules,  // a bare name: the current folder, the title's folder, the Windows folder
};

struct LocatedFile {
    DosError error = DosError::None;
    std::string dosPath;  // the full DOS path, upper case, when found (or parsed)
    std::filesystem::path host;
};

class DosFiles {
public:
    DosFiles(const MachineConfig& config, EventLog& log);
    ~DosFiles();
    DosFiles(const DosFiles&) = delete;
    DosFiles& operator=(const DosFiles&) = delete;

    // Finds the file a name stands for. Refusals (names that leave the mapped folders, bad or
    // overlong names, unmapped drives) are written to the event log under the caller's name;
    // a file that is simply missing is not.
    LocatedFile Locate(std::string_view caller, std::string_view name, FileSearch search);
    // The full DOS path of name from the current folder, without looking at the host.
    LocatedFile Parse(std::string_view caller, std::string_view name);

    // Opens a located file for reading: a handle, or HFILE_ERROR with error set.
    HFILE Open(const LocatedFile& file, DosError& error);
    bool IsOpen(HFILE file) const;
    bool Close(HFILE file);
    // Reads at the file's position and moves it on: the bytes read (fewer at the end), or -1.
    LONG Read(HFILE file, void* buffer, LONG count);
    // origin 0, 1 or 2; the new position, or -1 when it would fall outside 0..0x7FFFFFFF.
    LONG Seek(HFILE file, LONG offset, int origin);
    std::size_t OpenCount() const { return m_open.Size(); }

    // "C:\WINDOWS", or empty when the setting names no usable folder.
    const std::string& WindowsFolder() const { return m_windowsText; }
    // Resolved from the current folder when relative; empty clears it. False for a bad name,
    // which also clears it.
    bool SetTitleFolder(std::string_view dosPath);

    // The next count reads fail as a host read error would; 0 stops the failures.
    void FailNextReads(int count) { m_failReads = count > 0 ? count : 0; }

    void CheckInvariants() const;

private:
    struct OpenDosFile;

    std::optional<DosPath> ParseFolderSetting(std::string_view what, std::string_view text);
    LocatedFile Lookup(const DosPath& path, HostView& view, std::string& refusal) const;
    LocatedFile Refuse(std::string_view caller, std::string_view name, DosError error, std::string_view reason);
    OpenDosFile* Find(HFILE file) const;

    EventLog& m_log;
    DriveMap m_drives;
    std::optional<DosPath> m_current;
    std::optional<DosPath> m_title;
    std::optional<DosPath> m_windows;
    std::string m_windowsText;
    base::HandleTable<OpenDosFile> m_open;
    int m_failReads = 0;
};

// Called by the viewer when it opens a title: the folder OpenFile searches second. Empty: none.
bool SetTitleFolder(std::string_view dosPath);
// Test seam: the next count file reads of the current machine fail.
void FailNextFileReads(int count);
// How many files the current machine has open (tests check the library closes what it opens).
std::size_t OpenFileCount();

}  // namespace platform::kernel
