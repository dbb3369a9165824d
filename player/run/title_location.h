// title_location.h: where the player finds a title on this computer. Without --title it plays the
// demo title it ships with: installed, in share/korivan/titles/starvale-demo beside the bin
// folder it runs from; in a build tree, in the source tree's titles/starvale-demo.
// A title folder holds the title file TITLE.KVT, its BAGGAGE folder and, for the player, the
// title's tour (tour.scn), the scenario run when none is given.
#pragma once

#include <filesystem>
#include <optional>

namespace player {

constexpr const char* TOUR_FILE_NAME = "tour.scn";

// The demo title's folder, or nullopt when it is nowhere to be found.
std::optional<std::filesystem::path> DemoTitleFolder();
// The title file in `folder` (its name in any case, as DOS names go), or nullopt when there is none.
std::optional<std::filesystem::path> TitleFileIn(const std::filesystem::path& folder);

}  // namespace player
