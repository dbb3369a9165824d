// drive_map.h: which host folder each DOS drive letter stands for, and finding the host file or
// folder a DOS path names there: case-insensitively, one part at a time.
// Invariant: every host path it answers is a real path (links resolved) inside the canonical
// folder of the path's drive; anything that resolves outside it is refused, never followed.
// Elsewhere: parsing names (dos_path.h), opening and reading files (dos_files.h).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/kernel/dos_path.h"
#include "platform/kernel/folder_listings.h"

namespace platform::kernel {

struct HostEntry {
    DosError error = DosError::None;
    // Set when the path was refused rather than simply not found: said in the event log.
    std::string refusal;
    std::filesystem::path host;  // the real host path, when found
    bool isFolder = false;
};

// What one search has seen of the host: each drive's real folder and the names of each folder it
// listed, so that a search through several folders of a drive looks at each host folder once.
// One lives no longer than one search: the host may change between searches.
struct HostView {
    std::map<char, std::optional<std::filesystem::path>> roots;  // nullopt: the drive's folder is missing
    std::vector<std::pair<std::filesystem::path, std::vector<ListedName>>> listings;
    std::vector<std::pair<std::filesystem::path, FolderStamp>> stamps;  // each folder stamped, once
};

class DriveMap {
public:
    // Drive letters may be given in either case; a letter outside A..Z is left unmapped.
    explicit DriveMap(const std::map<char, std::filesystem::path>& drives);

    bool IsMapped(char drive) const;

    // Finds the host entry of path. A part matches the host name that equals it ignoring ASCII
    // case; when several do, the one spelt exactly as given (upper case) wins, else the first in
    // byte order, so that the choice never depends on the order the host lists a folder in.
    // The spelling as given is looked up first; only when it is missing is the folder listed,
    // or its listing from an earlier search taken while the folder is unchanged.
    HostEntry Find(const DosPath& path, HostView& view) const;
    HostEntry Find(const DosPath& path) const {
        HostView view;
        return Find(path, view);
    }

private:
    std::map<char, std::filesystem::path> m_roots;
    // Answers are as they would be without it (folder_listings.h), so finding stays const.
    mutable KeptListings m_listings;
};

}  // namespace platform::kernel
