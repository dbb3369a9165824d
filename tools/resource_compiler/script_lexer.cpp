// script_lexer.cpp: the tokenizer: one pass over the script text, one token at a time.
#include "tools/resource_compiler/script_lexer.h"

#include <cctype>

namespace rc {

namespace {

// Numbers in scripts are words, coordinates and 32-bit styles; anything wider is a mistake.
constexpr std::uint64_t MAX_MAGNITUDE = 0xFFFFFFFFu;

bool IsWordStart(char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0 || ch == '_'; }
bool IsWordChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

int HexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

std::string Printable(char ch) {
    if (std::isprint(static_cast<unsigned char>(ch)) != 0) return std::string(1, ch);
    static const char digits[] = "0123456789ABCDEF";
    auto byte = static_cast<unsigned char>(ch);
    return std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
}

class Lexer {
public:
    explicit Lexer(std::string_view script) : m_text(script) {}

    std::optional<Diagnostic> Run(std::vector<Token>& tokens) {
        while (true) {
            if (auto problem = SkipSpaceAndComments()) return problem;
            Token token;
            token.line = m_line;
            if (m_commentEndLine == m_line - 1) token.comment = m_comment;
            m_comment.clear();
            if (AtEnd()) {
                token.kind = TokenKind::EndOfFile;
                tokens.push_back(token);
                return std::nullopt;
            }
            char ch = Peek();
            if (IsDigit(ch) || (ch == '-' && IsDigit(Peek(1)))) {
                if (auto problem = LexNumber(token)) return problem;
            } else if (IsWordStart(ch)) {
                token.kind = TokenKind::Word;
                while (!AtEnd() && IsWordChar(Peek())) token.text.push_back(Take());
            } else if (ch == '"') {
                if (auto problem = LexString(token)) return problem;
            } else if (ch == ',' || ch == '|' || ch == '{' || ch == '}') {
                Take();
                token.text = std::string(1, ch);
                token.kind = ch == ',' ? TokenKind::Comma
                           : ch == '|' ? TokenKind::Pipe
                           : ch == '{' ? TokenKind::OpenBrace
                                       : TokenKind::CloseBrace;
            } else {
                return Diagnostic{m_line, "unexpected character '" + Printable(ch) + "'"};
            }
            tokens.push_back(std::move(token));
        }
    }

private:
    bool AtEnd() const { return m_at >= m_text.size(); }
    char Peek(std::size_t ahead = 0) const { return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0'; }
    char Take() {
        char ch = m_text[m_at++];
        if (ch == '\n') ++m_line;
        return ch;
    }

    std::optional<Diagnostic> SkipSpaceAndComments() {
        while (!AtEnd()) {
            char ch = Peek();
            if (std::isspace(static_cast<unsigned char>(ch)) != 0) {
                Take();
            } else if (ch == '/' && Peek(1) == '/') {
                LineComment();
            } else if (ch == '/' && Peek(1) == '*') {
                int start = m_line;
                Take();
                Take();
                while (!(Peek() == '*' && Peek(1) == '/')) {
                    if (AtEnd()) return Diagnostic{start, "unterminated comment"};
                    Take();
                }
                Take();
                Take();
            } else {
                break;
            }
        }
        return std::nullopt;
    }

    // A // comment continues the one on the line above it; any other starts afresh.
    void LineComment() {
        Take();
        Take();
        if (Peek() == ' ') Take();
        std::string text;
        while (!AtEnd() && Peek() != '\n') text.push_back(Take());
        if (m_commentEndLine != m_line - 1) m_comment.clear();
        if (!m_comment.empty() && !text.empty()) m_comment.push_back(' ');
        m_comment += text;
        m_commentEndLine = m_line;
    }

    std::optional<Diagnostic> LexNumber(Token& token) {
        token.kind = TokenKind::Number;
        bool negative = Peek() == '-';
        if (negative) token.text.push_back(Take());
        while (!AtEnd() && IsWordChar(Peek())) token.text.push_back(Take());
        std::string_view digits(token.text);
        if (negative) digits.remove_prefix(1);
        if (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l')) digits.remove_suffix(1);
        int base = 10;
        if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
            base = 16;
            digits.remove_prefix(2);
        }
        std::uint64_t magnitude = 0;
        for (char ch : digits) {
            int value = HexValue(ch);
            if (value < 0 || value >= base) return Diagnostic{token.line, "bad number '" + token.text + "'"};
            magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(value);
            if (magnitude > MAX_MAGNITUDE) return Diagnostic{token.line, "number out of range '" + token.text + "'"};
        }
        if (digits.empty()) return Diagnostic{token.line, "bad number '" + token.text + "'"};
        token.value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
        return std::nullopt;
    }

    std::optional<Diagnostic> LexString(Token& token) {
        token.kind = TokenKind::String;
        Take();  // the opening quote
        while (true) {
            if (AtEnd() || Peek() == '\n') return Diagnostic{token.line, "unterminated string"};
            char ch = Take();
            if (ch == '"') return std::nullopt;
            if (ch != '\\') {
                token.text.push_back(ch);
                continue;
            }
            if (AtEnd() || Peek() == '\n') return Diagnostic{token.line, "unterminated string"};
            char escape = Take();
            switch (escape) {
                case 'n': token.text.push_back('\n'); break;
                case 't': token.text.push_back('\t'); break;
                case 'r': token.text.push_back('\r'); break;
                case 'a': token.text.push_back('\a'); break;
                case 'b': token.text.push_back('\b'); break;
                case 'f': token.text.push_back('\f'); break;
                case 'v': token.text.push_back('\v'); break;
                case '\\': case '"': case '\'': case '?': token.text.push_back(escape); break;
                case 'x': {
                    int value = 0;
                    int count = 0;
                    while (count < 2 && HexValue(Peek()) >= 0) {
                        value = value * 16 + HexValue(Take());
                        ++count;
                    }
                    if (count == 0) return Diagnostic{m_line, "bad escape '\\x' without hex digits"};
                    token.text.push_back(static_cast<char>(value));
                    break;
                }
                default: {
                    if (escape < '0' || escape > '7') {
                        return Diagnostic{m_line, "unknown escape '\\" + Printable(escape) + "'"};
                    }
                    int value = escape - '0';
                    for (int count = 1; count < 3 && Peek() >= '0' && Peek() <= '7'; ++count) {
                        value = value * 8 + (Take() - '0');
                    }
                    if (value > 0xFF) return Diagnostic{m_line, "octal escape out of range"};
                    token.text.push_back(static_cast<char>(value));
                    break;
                }
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
    std::string m_comment;     // the // lines read since the last token
    int m_commentEndLine = 0;  // the line of the last of them
};

}  // namespace

std::optional<Diagnostic> Tokenize(std::string_view script, std::vector<Token>& tokens) {
    tokens.clear();
    return Lexer(script).Run(tokens);
}

std::string DescribeToken(const Token& token) {
    switch (token.kind) {
        case TokenKind::Word: return "word '" + token.text + "'";
        case TokenKind::Number: return "number " + token.text;
        case TokenKind::String: return "a string";
        case TokenKind::Comma: return "','";
        case TokenKind::Pipe: return "'|'";
        case TokenKind::OpenBrace: return "'{'";
        case TokenKind::CloseBrace: return "'}'";
        case TokenKind::EndOfFile: return "end of file";
    }
    return "a token";
}

}  // namespace rc
