// dos_path.h: DOS file names as text: parsing a name against a base folder into an absolute
// path (drive, then upper-cased names below the root), and writing a path back out.
// Invariants: a parsed path never climbs above its drive's root, holds no empty, "." or ".."
// part and no character DOS refuses, and its written form fits the 127 characters of a DOS path.
// Elsewhere: finding the host file a path stands for (drive_map.h), open files (dos_files.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::kernel {

// The DOS error codes that file calls report (OFSTRUCT's nErrCode).
enum class DosError : std::uint16_t {
    None = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
};

// A full DOS path holds at most this many characters; OFSTRUCT's buffer adds the terminator.
constexpr std::size_t DOS_MAX_PATH = 127;

struct DosPath {
    char drive = 0;                  // 'A'..'Z'
    std::vector<std::string> parts;  // folders then the file, upper-cased; empty for the root

    bool operator==(const DosPath&) const = default;
};

// "C:\\TITLE\\PICS" ; the root is "C:\\".
std::string FormatDosPath(const DosPath& path);

// Why a name was not turned into a path.
enum class NameProblem {
    None,
    BadCharacter,  // a wildcard, control character, misplaced colon or a part of three dots or more
    TooLong,       // the name, or the full path it makes, exceeds DOS_MAX_PATH
    AboveRoot,     // ".." past the drive's root
    NoBase,        // a relative name with no base folder to resolve it in
};

struct ParsedName {
    DosPath path;
    NameProblem problem = NameProblem::None;
    // The DOS error the problem gives to an open: FileNotFound when the last part is at fault,
    // PathNotFound when the folder is.
    DosError error = DosError::None;
};

// Parses a name as DOS does: an optional drive ("C:"), then parts separated by '\' or '/'. A name
// starting with a separator begins at the drive's root; otherwise it continues from base when
// base is on the same drive (or the name gives none), else from that drive's root. Empty parts
// and "." are skipped, ".." goes up one folder. base may be null for names that must be absolute.
ParsedName ParseDosName(std::string_view name, const DosPath* base);

// True for a name without drive or folder ("SHOW.LST"), the kind OpenFile searches for.
bool IsBareName(std::string_view name);

// A plain description of a problem for the event log.
std::string_view DescribeNameProblem(NameProblem problem);

}  // namespace platform::kernel
