// event_tally.h: what a run's summary says of its event log: how many errors and message boxes
// it holds, and the first few of each, counted as the log is written (a log written to a file
// keeps no lines to count afterwards).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/event_log.h"

namespace player {

class EventTally final : public platform::EventObserver {
public:
    // How many of each the summary names.
    static constexpr std::size_t NAMED = 3;

    void Written(const platform::Event& event) override;

    std::size_t Errors() const { return m_errors; }
    std::size_t MessageBoxes() const { return m_boxes; }
    // The first NAMED of each, one line apiece: an error's text; a box's "CAPTION: TEXT (answered ANSWER)".
    const std::vector<std::string>& FirstErrors() const { return m_firstErrors; }
    const std::vector<std::string>& FirstMessageBoxes() const { return m_firstBoxes; }
    // The summary's lines on them: "  2 errors:" and each named, then the same for the boxes.
    void Describe(std::ostream& out) const;

private:
    std::size_t m_errors = 0;
    std::size_t m_boxes = 0;
    std::vector<std::string> m_firstErrors;
    std::vector<std::string> m_firstBoxes;
};

}  // namespace player
