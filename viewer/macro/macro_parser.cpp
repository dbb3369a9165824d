// macro_parser.cpp: a recursive-descent parser over the macro text; one Parser a text.
#include "viewer/macro/macro_parser.h"

#include <cctype>
#include <limits>

namespace viewer {

namespace {

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    MacroParse Run() {
        MacroParse result;
        SkipBlanks();
        while (!AtEnd()) {
            MacroExpr call;
            if (!ParseCall(call, 0)) return Refused();
            result.calls.push_back(std::move(call));
            SkipBlanks();
            if (AtEnd()) break;
            if (Peek() != ':' && Peek() != ';') {
                Error("expected ':' or ';' between macros");
                return Refused();
            }
            ++m_pos;
            SkipBlanks();
        }
        result.ok = true;
        return result;
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }

    void SkipBlanks() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
    }

    bool Error(std::string what) {
        if (m_error.empty()) m_error = "column " + std::to_string(m_pos + 1) + ": " + std::move(what);
        return false;
    }

    MacroParse Refused() const {
        MacroParse result;
        result.error = m_error;
        return result;
    }

    std::string ParseName() {
        std::size_t start = m_pos;
        while (!AtEnd() && IsNameChar(m_text[m_pos])) ++m_pos;
        return std::string(m_text.substr(start, m_pos - start));
    }

    bool ParseCall(MacroExpr& call, int depth) {
        if (depth > MAX_MACRO_NESTING) return Error("macros nested too deeply");
        if (!IsNameStart(Peek())) return Error("expected a macro name");
        call.kind = MacroExpr::Kind::Call;
        call.text = ParseName();
        SkipBlanks();
        if (Peek() != '(') return Error("expected '(' after " + call.text);
        ++m_pos;
        SkipBlanks();
        if (AtEnd()) return Error("missing ')' of " + call.text);
        if (Peek() == ')') {
            ++m_pos;
            return true;
        }
        while (true) {
            MacroExpr arg;
            if (!ParseArgument(arg, depth)) return false;
            call.args.push_back(std::move(arg));
            SkipBlanks();
            if (Peek() == ',') {
                ++m_pos;
                SkipBlanks();
                continue;
            }
            if (Peek() == ')') {
                ++m_pos;
                return true;
            }
            return Error(AtEnd() ? "missing ')' of " + call.text : "expected ',' or ')' in " + call.text);
        }
    }

    bool ParseArgument(MacroExpr& arg, int depth) {
        char c = Peek();
        if (c == '"') return ParseQuoted(arg);
        if (c == '`') return ParseBackquoted(arg);
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+') return ParseNumber(arg);
        if (IsNameStart(c)) {
            std::size_t start = m_pos;
            std::string name = ParseName();
            SkipBlanks();
            if (Peek() == '(') {
                m_pos = start;
                return ParseCall(arg, depth + 1);
            }
            arg.kind = MacroExpr::Kind::Name;
            arg.text = std::move(name);
            return true;
        }
        return Error(AtEnd() ? "missing argument" : std::string("unexpected '") + c + "'");
    }

    bool ParseNumber(MacroExpr& arg) {
        bool negative = false;
        if (Peek() == '-' || Peek() == '+') {
            negative = Peek() == '-';
            ++m_pos;
        }
        int base = 10;
        if (Peek() == '0' && m_pos + 1 < m_text.size() && (m_text[m_pos + 1] == 'x' || m_text[m_pos + 1] == 'X')) {
            base = 16;
            m_pos += 2;
        }
        // Numbers are at most 32 bits wide, signed or unsigned; anything wider is refused.
        constexpr std::uint64_t limit = std::numeric_limits<std::uint32_t>::max();
        std::uint64_t value = 0;
        std::size_t digits = 0;
        while (!AtEnd()) {
            int digit = DigitValue(m_text[m_pos], base);
            if (digit < 0) break;
            value = value * base + static_cast<std::uint64_t>(digit);
            if (value > limit) return Error("number out of range");
            ++m_pos;
            ++digits;
        }
        if (digits == 0) return Error("expected a number");
        if (IsNameChar(Peek())) return Error("bad number");
        if (negative && value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + 1)
            return Error("number out of range");
        arg.kind = MacroExpr::Kind::Number;
        arg.number = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
        return true;
    }

    static int DigitValue(char c, int base) {
        if (c >= '0' && c <= '9') return c - '0';
        if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool ParseQuoted(MacroExpr& arg) {
        ++m_pos;  // the opening quote
        arg.kind = MacroExpr::Kind::String;
        while (!AtEnd()) {
            char c = m_text[m_pos++];
            if (c == '"') return true;
            if (c == '\\') {
                if (AtEnd()) break;
                c = m_text[m_pos++];
            }
            arg.text.push_back(c);
        }
        return Error("unterminated string");
    }

    // `...' strings nest: an inner ` opens and an inner ' closes, so a macro can hold a macro.
    bool ParseBackquoted(MacroExpr& arg) {
        ++m_pos;
        arg.kind = MacroExpr::Kind::String;
        int depth = 0;
        while (!AtEnd()) {
            char c = m_text[m_pos++];
            if (c == '\\') {
                if (AtEnd()) break;
                arg.text.push_back(m_text[m_pos++]);
                continue;
            }
            if (c == '`') ++depth;
            if (c == '\'') {
                if (depth == 0) return true;
                --depth;
            }
            arg.text.push_back(c);
        }
        return Error("unterminated string");
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;
};

}  // namespace

MacroParse ParseMacro(std::string_view text) {
    if (text.size() > MAX_MACRO_TEXT) {
        MacroParse refused;
        refused.error = "macro text longer than " + std::to_string(MAX_MACRO_TEXT) + " characters";
        return refused;
    }
    return Parser(text).Run();
}

}  // namespace viewer
