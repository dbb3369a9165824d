// event_tally.cpp: counting, and the texts made fit for one line of a terminal.
#include "player/run/event_tally.h"

#include <ostream>

namespace player {

namespace {

// A box's text may run to many lines and a thousand characters; a summary line holds this much.
constexpr std::size_t LINE_BYTES = 160;

// `text` (UTF-8) on one line: line breaks and tabs as spaces, cut at a character's start.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    }
    if (text.size() <= LINE_BYTES) return text;
    std::size_t cut = LINE_BYTES;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

// "  0 errors", "  1 error:", "  7 errors, the first 3:", then the ones named.
void DescribeKind(std::size_t count, const char* one, const char* many, const std::vector<std::string>& named,
                  std::ostream& out) {
    out << "  " << count << " " << (count == 1 ? one : many);
    if (count > named.size()) out << ", the first " << named.size();
    out << (count > 0 ? ":\n" : "\n");
    for (const std::string& line : named) out << "    " << line << "\n";
}

}  // namespace

void EventTally::Describe(std::ostream& out) const {
    DescribeKind(m_errors, "error", "errors", m_firstErrors, out);
    DescribeKind(m_boxes, "message box", "message boxes", m_firstBoxes, out);
}

void EventTally::Written(const platform::Event& event) {
    if (event.Name() == "error") {
        if (++m_errors <= NAMED) m_firstErrors.push_back(OneLine(event.Text("text").value_or("")));
    } else if (event.Name() == "msgbox") {
        if (++m_boxes <= NAMED)
            m_firstBoxes.push_back(OneLine(event.Text("caption").value_or("") + ": " + event.Text("text").value_or("") +
                                           " (answered " + event.Text("answer").value_or("") + ")"));
    }
}

}  // namespace player
