// dos_path.cpp: parsing and writing DOS path names.
// Only the characters that no DOS or Windows name may hold are refused (control characters,
// wildcards, quotes, pipes, angle brackets, a colon after the drive); the 8.3 name limits are
// not enforced, so that host files with longer names stay reachable.
#include "platform/kernel/dos_path.h"

#include "platform/base/upper_case.h"

namespace platform::kernel {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsRefusedCharacter(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20) return true;
    switch (c) {
        case '"': case '*': case '?': case '<': case '>': case '|': case ':': return true;
        default: return false;
    }
}

bool IsAllDots(std::string_view part) { return part.find_first_not_of('.') == std::string_view::npos; }

ParsedName Fail(NameProblem problem, DosError error) {
    ParsedName out;
    out.problem = problem;
    out.error = error;
    return out;
}

}  // namespace

std::string FormatDosPath(const DosPath& path) {
    std::string out;
    out.push_back(path.drive);
    out += ":\\";
    for (std::size_t i = 0; i < path.parts.size(); ++i) {
        if (i > 0) out.push_back('\\');
        out += path.parts[i];
    }
    return out;
}

bool IsBareName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (c == ':' || IsSeparator(c)) return false;
    }
    return true;
}

ParsedName ParseDosName(std::string_view name, const DosPath* base) {
    if (name.size() > DOS_MAX_PATH) return Fail(NameProblem::TooLong, DosError::PathNotFound);

    std::string_view rest = name;
    char drive = 0;
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = base::ToUpperAscii(rest[0]);
        if (drive < 'A' || drive > 'Z') return Fail(NameProblem::BadCharacter, DosError::PathNotFound);
        rest.remove_prefix(2);
    }

    ParsedName out;
    bool rooted = !rest.empty() && IsSeparator(rest.front());
    if (rooted) {
        if (drive == 0 && base == nullptr) return Fail(NameProblem::NoBase, DosError::PathNotFound);
        out.path.drive = drive != 0 ? drive : base->drive;
    } else if (base != nullptr && (drive == 0 || drive == base->drive)) {
        out.path = *base;
    } else if (drive != 0) {
        // One current folder is kept, so another drive's names start at its root.
        out.path.drive = drive;
    } else {
        return Fail(NameProblem::NoBase, DosError::PathNotFound);
    }

    while (!rest.empty()) {
        while (!rest.empty() && IsSeparator(rest.front())) rest.remove_prefix(1);
        std::size_t end = 0;
        while (end < rest.size() && !IsSeparator(rest[end])) ++end;
        std::string_view part = rest.substr(0, end);
        rest.remove_prefix(end);
        if (part.empty() || part == ".") continue;
        bool isLast = rest.find_first_not_of("\\/") == std::string_view::npos;
        DosError partError = isLast ? DosError::FileNotFound : DosError::PathNotFound;
        if (part == "..") {
            if (out.path.parts.empty()) return Fail(NameProblem::AboveRoot, DosError::PathNotFound);
            out.path.parts.pop_back();
            continue;
        }
        if (IsAllDots(part)) return Fail(NameProblem::BadCharacter, partError);
        for (char c : part) {
            if (IsRefusedCharacter(c)) return Fail(NameProblem::BadCharacter, partError);
        }
        out.path.parts.push_back(base::ToUpperAscii(part));
    }

    if (FormatDosPath(out.path).size() > DOS_MAX_PATH) return Fail(NameProblem::TooLong, DosError::PathNotFound);
    return out;
}

std::string_view DescribeNameProblem(NameProblem problem) {
    switch (problem) {
        case NameProblem::None: return "no problem";
        case NameProblem::BadCharacter: return "holds a character DOS names cannot hold";
        case NameProblem::TooLong: return "is longer than a DOS path may be";
        case NameProblem::AboveRoot: return "climbs above the root of its drive";
        case NameProblem::NoBase: return "is relative but there is no current folder";
    }
    return "is not a DOS name";
}

}  // namespace platform::kernel
