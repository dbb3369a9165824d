// script_lexer.h: splits a resource script into tokens: words, numbers, strings and the
// punctuation , | { }. Comments (// to the end of the line, /* ... */) and white space vanish.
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
};

// The whole script as tokens ending in EndOfFile, or the first diagnostic.
[[nodiscard]] std::optional<Diagnostic> Tokenize(std::string_view script, std::vector<Token>& tokens);

// For messages: `word 'STYLE'`, `number 12`, `string "abc"`, `','`, `end of file`.
std::string DescribeToken(const Token& token);

}  // namespace rc
