// page_splice.h: a page of which a tool writes one part, between two marker lines; the rest is
// written by hand and kept as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace panel_reference {

inline constexpr std::string_view BEGIN_MARKER =
    "<!-- Written by tools/panel_reference from korivan/resources/korivan.rc: change the script, not what follows. -->";
inline constexpr std::string_view END_MARKER = "<!-- End of what tools/panel_reference writes. -->";

// The page with the lines between its marker lines replaced by `generated` (set off by a blank
// line on each side); nullopt when the page lacks either marker line or has them out of order.
std::optional<std::string> SpliceGenerated(std::string_view page, std::string_view generated);

}  // namespace panel_reference
