// folder_listings.cpp: reading host folders, and the listings kept between searches.
#include "platform/kernel/folder_listings.h"

#include <dirent.h>

#include <ctime>
#include <string_view>

namespace platform::kernel {

namespace fs = std::filesystem;

namespace {

// Change times closer to the reading than this may hide a change made in the same clock tick.
constexpr time_t TRUSTED_AGE_SECONDS = 2;

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool SameStamp(const FolderStamp& a, const FolderStamp& b) {
    return a.device == b.device && a.inode == b.inode && SameTime(a.modified, b.modified) &&
           SameTime(a.changed, b.changed);
}

bool OldEnough(const FolderStamp& stamp) {
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    time_t newest = stamp.changed.tv_sec > stamp.modified.tv_sec ? stamp.changed.tv_sec : stamp.modified.tv_sec;
    return newest + TRUSTED_AGE_SECONDS < now.tv_sec;
}

}  // namespace

std::vector<ListedName> ListFolder(const fs::path& folder) {
    std::vector<ListedName> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        names.push_back(ListedName{std::string(name), entry->d_type});
    }
    ::closedir(dir);
    return names;
}

std::optional<FolderStamp> StampFolder(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return FolderStamp{info.st_dev, info.st_ino, info.st_mtim, info.st_ctim};
}

const std::vector<ListedName>* KeptListings::Find(const fs::path& folder, const FolderStamp& stamp) const {
    auto it = m_kept.find(folder);
    if (it == m_kept.end() || !SameStamp(it->second.stamp, stamp)) return nullptr;
    return &it->second.names;
}

void KeptListings::Keep(const fs::path& folder, const FolderStamp& stamp, const std::vector<ListedName>& names) {
    if (!OldEnough(stamp)) {
        m_kept.erase(folder);
        return;
    }
    if (m_kept.size() >= MOST_FOLDERS && m_kept.count(folder) == 0) m_kept.clear();
    m_kept[folder] = Kept{stamp, names};
}

}  // namespace platform::kernel
