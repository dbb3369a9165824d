// title_location.h: where the player finds a title on this computer. Without --title it plays the
// demo title it ships with, in share/korivan/titles/starvale-demo beside the bin folder it runs
// from: where the install puts it, and where the build lays it out (player/CMakeLists.txt), so
// that no folder of the machine that built the player is compiled into it.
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
