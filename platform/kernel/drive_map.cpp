// drive_map.cpp: from DOS paths to host paths.
// Each step resolves links (std::filesystem::canonical) and checks the result against the
// drive's canonical folder before going on, so a link to outside is refused at the first part
// that leaves, and nothing past it is looked at (not even whether it exists).
#include "platform/kernel/drive_map.h"

#include <optional>
#include <system_error>

namespace platform::kernel {

namespace fs = std::filesystem;

namespace {

bool EqualsIgnoringCase(std::string_view hostName, std::string_view dosName) {
    if (hostName.size() != dosName.size()) return false;
    for (std::size_t i = 0; i < hostName.size(); ++i) {
        if (DosUpper(hostName[i]) != dosName[i]) return false;
    }
    return true;
}

// Both paths canonical: inside when root is a whole-component prefix of real.
bool IsInside(const fs::path& real, const fs::path& root) {
    const std::string& r = root.native();
    const std::string& p = real.native();
    if (p.size() < r.size() || p.compare(0, r.size(), r) != 0) return false;
    if (p.size() == r.size()) return true;
    return r.back() == '/' || p[r.size()] == '/';
}

// The host name in folder that stands for the DOS name part (upper case), if any.
std::optional<std::string> FindPart(const fs::path& folder, const std::string& part) {
    std::optional<std::string> best;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().native();
        if (!EqualsIgnoringCase(name, part)) continue;
        if (name == part) return name;
        if (!best || name < *best) best = std::move(name);
    }
    return best;
}

std::string DriveName(char drive) { return std::string(1, drive) + ":"; }

}  // namespace

DriveMap::DriveMap(const std::map<char, fs::path>& drives) {
    for (const auto& [letter, folder] : drives) {
        char drive = DosUpper(letter);
        if (drive >= 'A' && drive <= 'Z') m_roots[drive] = folder;
    }
}

bool DriveMap::IsMapped(char drive) const { return m_roots.count(drive) != 0; }

HostEntry DriveMap::Find(const DosPath& path) const {
    HostEntry out;
    auto mapped = m_roots.find(path.drive);
    if (mapped == m_roots.end()) {
        out.error = DosError::PathNotFound;
        out.refusal = "drive " + DriveName(path.drive) + " is not mapped";
        return out;
    }
    std::error_code ec;
    fs::path root = fs::canonical(mapped->second, ec);
    if (ec || !fs::is_directory(root, ec)) {
        out.error = DosError::PathNotFound;
        out.refusal = "the host folder of drive " + DriveName(path.drive) + " is missing";
        return out;
    }

    fs::path current = root;
    for (std::size_t i = 0; i < path.parts.size(); ++i) {
        bool isLast = i + 1 == path.parts.size();
        DosError missing = isLast ? DosError::FileNotFound : DosError::PathNotFound;
        std::optional<std::string> name = FindPart(current, path.parts[i]);
        if (!name) {
            out.error = missing;
            return out;
        }
        fs::path real = fs::canonical(current / *name, ec);
        if (ec) {  // a dangling link
            out.error = missing;
            return out;
        }
        if (!IsInside(real, root)) {
            out.error = DosError::AccessDenied;
            out.refusal = "it leads outside the folder of drive " + DriveName(path.drive);
            return out;
        }
        if (!isLast && !fs::is_directory(real, ec)) {
            out.error = DosError::PathNotFound;
            return out;
        }
        current = std::move(real);
    }
    out.host = current;
    out.isFolder = fs::is_directory(current, ec);
    return out;
}

}  // namespace platform::kernel
