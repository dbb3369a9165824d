// folder_listings.h: the names a host folder lists, and the listings kept from one search to the
// next while the host shows the folder unchanged, so that a folder is not read again for every
// file opened in it (reading one costs four system calls and most of a small file's opening).
// Invariant: a kept listing is handed out only while the folder it was read from is the same
// folder (device and inode) with the same change times as when it was read, and only when those
// times were already older than the clock's coarseness when it was read (a change in the same
// tick as the reading would otherwise leave the times as they were); anything else reads the
// folder again.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::kernel {

struct ListedName {
    std::string name;
    unsigned char type;  // as the listing gives it: DT_REG, DT_DIR, DT_LNK..., or DT_UNKNOWN
};

// The names in folder as the host lists them, without "." and ".."; none when it cannot be read.
std::vector<ListedName> ListFolder(const std::filesystem::path& folder);

// Which folder a host path reached and when its entries last changed.
struct FolderStamp {
    dev_t device;
    ino_t inode;
    timespec modified;
    timespec changed;
};
// The stamp of the folder at `folder` (links followed); nullopt when it is not a folder.
std::optional<FolderStamp> StampFolder(const std::filesystem::path& folder);

class KeptListings {
public:
    // Whether a listing of folder is kept, however old.
    bool Holds(const std::filesystem::path& folder) const { return m_kept.count(folder) != 0; }
    // The listing of folder kept from an earlier search, when the folder still has `stamp`.
    const std::vector<ListedName>* Find(const std::filesystem::path& folder, const FolderStamp& stamp) const;
    // Keeps a listing read after the folder showed `stamp`, unless the stamp is too recent to
    // be trusted (then any listing kept of it is let go).
    void Keep(const std::filesystem::path& folder, const FolderStamp& stamp, const std::vector<ListedName>& names);

private:
    static constexpr std::size_t MOST_FOLDERS = 64;  // then all are let go, and kept again as read
    struct Kept {
        FolderStamp stamp;
        std::vector<ListedName> names;
    };
    std::map<std::filesystem::path, Kept> m_kept;
};

}  // namespace platform::kernel
