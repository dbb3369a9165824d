// log_lines.h: the machine's event log as tests read it: the lines that contain a text, or the
// lines of one kind of event, from the whole log or from a mark (the log's size taken earlier).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/system.h"

namespace testsupport {

// The lines from line `from` on that contain `containing`, in log order.
inline std::vector<std::string> LogLinesSince(std::size_t from, std::string_view containing) {
    std::vector<std::string> found;
    const std::vector<std::string>& lines = platform::Sys().Log().Lines();
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(containing) != std::string::npos) found.push_back(lines[i]);
    }
    return found;
}

// The lines of one kind of event ("macro", "mci", "error"...) from line `from` on.
inline std::vector<std::string> EventLinesSince(std::size_t from, std::string_view ev) {
    return LogLinesSince(from, "\"ev\":\"" + std::string(ev) + "\"");
}

// The last line of one kind of event; empty when there is none.
inline std::string LastEventLine(std::string_view ev) {
    std::vector<std::string> lines = EventLinesSince(0, ev);
    return lines.empty() ? std::string() : lines.back();
}

}  // namespace testsupport
