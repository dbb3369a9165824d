// script_lexer.h: splits a resource script into tokens: words, numbers, strings and the
// punctuation , | { }. Comments (// to the end of the line, /* ... */) and white space vanish,
// except that a token keeps the // lines written just above it (its description, for the panel
// reference, tools/panel_reference).
// Invariants: every token carries the line it starts on; strings arrive with their escapes
// resolved (joining adjacent ones is the grammar's business); the first malformed token stops
// the lexer with a diagnostic (unterminated string or comment, bad number, unknown escape, stray character).
// Elsewhere: the grammar (script_parser.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/resource_compiler/diagnostic.h"

namespace rc {

enum class TokenKind { Word, Number, String, Comma, Pipe, OpenBrace, CloseBrace, EndOfFile };

struct Token {
    TokenKind kind = TokenKind::EndOfFile;
    int line = 0;
    std::string text;       // a word as written, a string's bytes, or a number's spelling
    std::int64_t value = 0;  // numbers only
    // The // comment lines ending on the line before the token, unbroken by blank lines, without
    // their slashes and joined by spaces; empty when there are none.
    std::string comment;
};

// The whole script as tokens ending in EndOfFile, or the first diagnostic.
[[nodiscard]] std::optional<Diagnostic> Tokenize(std::string_view script, std::vector<Token>& tokens);

// For messages: `word 'STYLE'`, `number 12`, `string "abc"`, `','`, `end of file`.
std::string DescribeToken(const Token& token);

}  // namespace rc
