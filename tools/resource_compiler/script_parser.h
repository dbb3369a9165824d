// script_parser.h: the grammar of a resource script, read from the lexer's tokens into a Script.
// Keywords are upper case; BEGIN/END and { } are the same. One statement a resource:
//
//   name DIALOG x, y, cx, cy          STYLE styles | CAPTION "text" | FONT points, "face" |
//     [options...]                    CLASS "name"; FONT adds DS_SETFONT to the style
//   BEGIN
//     CONTROL text, id, class, styles, x, y, cx, cy     (text: "string" or a number, an ordinal;
//   END                                                  class: BUTTON EDIT STATIC LISTBOX
//                                                        SCROLLBAR COMBOBOX, or any name)
//   name RCDATA BEGIN word, word, ... END               16-bit words, -32768..65535
//   name CURSOR "file.cur"                              a 32 x 32 two-colour .CUR file
//   name TYPE "file"                                    the file's bytes under a custom type
//   STRINGTABLE BEGIN id, "text" ... END                ids 0..65535, at most 255 characters
//
// name: 1..65535, or a word or "string" (kept upper case). styles: NAME | 0x10 | NOT NAME ...,
// left to right, NOT clearing bits; styles are exactly what is written (no defaults).
// Numbers: decimal or 0x hex, with an optional '-' and L suffix. Files are relative to the script.
// Texts (captions, control texts, strings) may be split into adjacent "literals" "like this".
// Elsewhere: tokens (script_lexer.h), bytes (resource_encoder.h).
#pragma once

#include <optional>
#include <vector>

#include "tools/resource_compiler/diagnostic.h"
#include "tools/resource_compiler/script_lexer.h"
#include "tools/resource_compiler/script_model.h"

namespace rc {

// Reads the whole script; duplicate resources and string ids are refused here as well.
[[nodiscard]] std::optional<Diagnostic> ParseScript(const std::vector<Token>& tokens, Script& out);

}  // namespace rc
