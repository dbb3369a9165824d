// drive_map.cpp: from DOS paths to host paths.
// Each step starts from a real folder inside the drive's canonical folder. An entry the host
// lists as a plain file or folder is real there already; any other (a link, or a type the listing
// does not give) is resolved (std::filesystem::canonical) and checked against the drive's folder
// before going on, so a link to outside is refused at the first part that leaves, and nothing past
// it is looked at (not even whether it exists).
#include "platform/kernel/drive_map.h"

#include <dirent.h>
#include <sys/stat.h>

#include <system_error>

#include "platform/base/upper_case.h"

namespace platform::kernel {

namespace fs = std::filesystem;

namespace {

// Both paths canonical: inside when root is a whole-component prefix of real.
bool IsInside(const fs::path& real, const fs::path& root) {
    const std::string& r = root.native();
    const std::string& p = real.native();
    if (p.size() < r.size() || p.compare(0, r.size(), r) != 0) return false;
    if (p.size() == r.size()) return true;
    return r.back() == '/' || p[r.size()] == '/';
}

unsigned char ListingType(mode_t mode) {
    if (S_ISREG(mode)) return DT_REG;
    if (S_ISDIR(mode)) return DT_DIR;
    if (S_ISLNK(mode)) return DT_LNK;
    return DT_UNKNOWN;
}

const std::vector<ListedName>* CachedListing(const HostView& view, const fs::path& folder) {
    for (const auto& [listed, names] : view.listings) {
        if (listed == folder) return &names;
    }
    return nullptr;
}

// The folder's stamp, taken once a search.
std::optional<FolderStamp> StampOf(const fs::path& folder, HostView& view) {
    for (const auto& [stamped, stamp] : view.stamps) {
        if (stamped == folder) return stamp;
    }
    std::optional<FolderStamp> stamp = StampFolder(folder);
    if (stamp) view.stamps.emplace_back(folder, *stamp);
    return stamp;
}

// The entry of folder that stands for the DOS name part (upper case), if any.
std::optional<ListedName> FindPart(const fs::path& folder, const std::string& part, HostView& view,
                                   KeptListings& kept) {
    const std::vector<ListedName>* names = CachedListing(view, folder);
    // A listing kept from an earlier search serves while the folder is unchanged. Else the
    // spelling as given wins over every other, so when it exists nothing need be listed.
    std::optional<FolderStamp> stamp;
    if (names == nullptr && kept.Holds(folder)) {
        stamp = StampOf(folder, view);
        if (stamp) names = kept.Find(folder, *stamp);
    }
    if (names == nullptr) {
        struct stat info {};
        if (::lstat((folder / part).c_str(), &info) == 0) return ListedName{part, ListingType(info.st_mode)};
        // Stamped before it is read: a change while it is read leaves a stamp no later search sees.
        if (!stamp) stamp = StampOf(folder, view);
        names = &view.listings.emplace_back(folder, ListFolder(folder)).second;
        if (stamp) kept.Keep(folder, *stamp, *names);
    }
    const ListedName* best = nullptr;
    for (const ListedName& entry : *names) {
        if (!base::EqualsIgnoringAsciiCase(entry.name, part)) continue;
        if (entry.name == part) return entry;
        if (best == nullptr || entry.name < best->name) best = &entry;
    }
    if (best == nullptr) return std::nullopt;
    return *best;
}

// The drive's folder with its links resolved, once a search; nullopt when it is not a folder.
const std::optional<fs::path>& RealRoot(char drive, const fs::path& folder, HostView& view) {
    auto [at, fresh] = view.roots.try_emplace(drive);
    if (fresh) {
        std::error_code ec;
        fs::path real = fs::canonical(folder, ec);
        // A folder's stamp says it is one; its first part's lookup takes the stamp from here.
        if (!ec && StampOf(real, view)) at->second = std::move(real);
    }
    return at->second;
}

std::string DriveName(char drive) { return std::string(1, drive) + ":"; }

}  // namespace

DriveMap::DriveMap(const std::map<char, fs::path>& drives) {
    for (const auto& [letter, folder] : drives) {
        char drive = base::ToUpperAscii(letter);
        if (drive >= 'A' && drive <= 'Z') m_roots[drive] = folder;
    }
}

bool DriveMap::IsMapped(char drive) const { return m_roots.count(drive) != 0; }

HostEntry DriveMap::Find(const DosPath& path, HostView& view) const {
    HostEntry out;
    auto mapped = m_roots.find(path.drive);
    if (mapped == m_roots.end()) {
        out.error = DosError::PathNotFound;
        out.refusal = "drive " + DriveName(path.drive) + " is not mapped";
        return out;
    }
    const std::optional<fs::path>& root = RealRoot(path.drive, mapped->second, view);
    if (!root) {
        out.error = DosError::PathNotFound;
        out.refusal = "the host folder of drive " + DriveName(path.drive) + " is missing";
        return out;
    }

    fs::path current = *root;
    bool isFolder = true;
    for (std::size_t i = 0; i < path.parts.size(); ++i) {
        bool isLast = i + 1 == path.parts.size();
        DosError missing = isLast ? DosError::FileNotFound : DosError::PathNotFound;
        std::optional<ListedName> entry = FindPart(current, path.parts[i], view, m_listings);
        if (!entry) {
            out.error = missing;
            return out;
        }
        fs::path real = current / entry->name;
        if (entry->type == DT_REG || entry->type == DT_DIR) {
            isFolder = entry->type == DT_DIR;
        } else {
            std::error_code ec;
            real = fs::canonical(real, ec);
            if (ec) {  // a dangling link
                out.error = missing;
                return out;
            }
            if (!IsInside(real, *root)) {
                out.error = DosError::AccessDenied;
                out.refusal = "it leads outside the folder of drive " + DriveName(path.drive);
                return out;
            }
            isFolder = fs::is_directory(real, ec);
        }
        if (!isLast && !isFolder) {
            out.error = DosError::PathNotFound;
            return out;
        }
        current = std::move(real);
    }
    out.host = std::move(current);
    out.isFolder = isFolder;
    return out;
}

}  // namespace platform::kernel
