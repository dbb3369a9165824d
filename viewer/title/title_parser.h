// title_parser.h: the title file's text format, from text to a Title (README.md, "Title folders",
// describes it for the people who write titles).
// Invariants: a text is taken whole or refused at its first error, which is reported with the
// file and line it is on; nothing of a refused text is kept.
#pragma once

#include <string>
#include <string_view>

#include "viewer/title/text_file_error.h"
#include "viewer/title/title.h"

namespace viewer {

// The largest title file the viewer reads.
constexpr std::size_t MAX_TITLE_FILE = 256 * 1024;
// The longest heading or paragraph of a topic, in characters: a page's worth of a paragraph.
constexpr std::size_t MAX_TOPIC_TEXT = 1024;

// Parses `text`, read from `file` (used in messages only).
bool ParseTitle(std::string_view text, std::string_view file, Title& out, TextFileError& error);

}  // namespace viewer
