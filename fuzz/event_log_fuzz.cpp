// event_log_fuzz.cpp: any bytes as two event logs (the lines before a line "---" and after it),
// as `check` compares an earlier run's log with a run's: every line through WithoutFields and the
// two through AlignLines. No fault, no sanitizer report; leaving fields out twice leaves what once
// did, never lengthens a line, and keeps it one object when it was one; the alignment names every
// line of both logs once, in order, and pairs only equal lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "player/check/event_fields.h"
#include "player/check/line_alignment.h"

namespace {

using player::LineChange;
using player::LineStep;

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

const std::vector<std::string> IGNORED = {"t", "ev", ""};

std::string Checked(const std::string& line) {
    std::string kept = player::WithoutFields(line, IGNORED);
    if (player::WithoutFields(kept, IGNORED) != kept) Fail("leaving fields out twice changed the line again");
    if (kept.size() > line.size()) Fail("leaving fields out lengthened the line");
    if (kept != line && (kept.front() != '{' || kept.back() != '}')) Fail("a line left without fields is no object");
    return kept;
}

void CheckAlignment(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    std::size_t nextFirst = 0, nextSecond = 0;
    for (const LineStep& step : player::AlignLines(first, second)) {
        if (step.change != LineChange::Added && step.first != nextFirst++) Fail("a line of the first log out of order");
        if (step.change != LineChange::Removed && step.second != nextSecond++) Fail("a line of the second out of order");
        if (step.change == LineChange::Same && first[step.first] != second[step.second]) Fail("unequal lines paired");
    }
    if (nextFirst != first.size() || nextSecond != second.size()) Fail("a line of a log left out of the alignment");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> logs[2];
    int side = 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (line == "---" && side == 0) side = 1;
        else logs[side].push_back(Checked(line));
        at = end + 1;
    }
    CheckAlignment(logs[0], logs[1]);
    return 0;
}
