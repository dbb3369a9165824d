// event_fields.h: an event log line with some of its fields left out, so that two logs can be
// compared while ignoring, say, the time (`t`). A line is one JSON object; only its own fields
// (not those of objects inside it) are looked at, by their name exactly as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace player {

// `line` without its fields named in `names`, the others as they stand, in order. A line that is
// not one JSON object is answered unchanged, so that it is still compared whole.
std::string WithoutFields(std::string_view line, const std::vector<std::string>& names);

}  // namespace player
