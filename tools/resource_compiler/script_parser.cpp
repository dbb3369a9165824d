// script_parser.cpp: recursive descent over the tokens, one function a statement; the first
// problem stops the parse. Ranges are checked here, where the script line is known.
#include "tools/resource_compiler/script_parser.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/api/user_styles.h"
#include "platform/base/upper_case.h"
#include "platform/kernel/dialog_template_format.h"
#include "platform/kernel/module_image.h"
#include "platform/kernel/string_table_format.h"
#include "tools/resource_compiler/style_names.h"

namespace rc {

namespace {

using Problem = std::optional<Diagnostic>;

// Words that mean something to the grammar and so cannot name a resource or a custom type.
constexpr std::string_view RESERVED_WORDS[] = {
    "BEGIN", "END", "STRINGTABLE", "DIALOG", "RCDATA", "CURSOR", "CONTROL",
    "STYLE", "CAPTION", "FONT", "CLASS", "NOT",
};
// Resource kinds of the 16-bit API that this compiler does not build.
constexpr std::string_view UNSUPPORTED_TYPES[] = {"BITMAP", "ICON", "MENU", "ACCELERATORS", "DIALOGEX", "MENUEX"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&words)[N]) {
    for (std::string_view known : words) {
        if (known == word) return true;
    }
    return false;
}

std::string DescribeName(const ResourceName& name) {
    return name.isNumber ? std::to_string(name.number) : "\"" + name.text + "\"";
}

class Parser {
public:
    Parser(const std::vector<Token>& tokens, Script& script) : m_tokens(tokens), m_script(script) {}

    Problem Run() {
        while (Peek().kind != TokenKind::EndOfFile) {
            if (Problem problem = Statement()) return problem;
        }
        return std::nullopt;
    }

private:
    const Token& Peek() const { return m_tokens[m_at]; }
    const Token& Take() {
        const Token& token = m_tokens[m_at];
        if (token.kind != TokenKind::EndOfFile) ++m_at;
        return token;
    }
    static bool IsWord(const Token& token, std::string_view word) {
        return token.kind == TokenKind::Word && token.text == word;
    }
    static bool IsBegin(const Token& token) { return token.kind == TokenKind::OpenBrace || IsWord(token, "BEGIN"); }
    static bool IsEnd(const Token& token) { return token.kind == TokenKind::CloseBrace || IsWord(token, "END"); }

    static Diagnostic Expected(const Token& found, const std::string& what) {
        return Diagnostic{found.line, "expected " + what + ", found " + DescribeToken(found)};
    }

    Problem ExpectComma() {
        if (Peek().kind != TokenKind::Comma) return Expected(Peek(), "','");
        Take();
        return std::nullopt;
    }

    Problem ExpectBegin() {
        if (!IsBegin(Peek())) return Expected(Peek(), "BEGIN");
        Take();
        return std::nullopt;
    }

    // A number within [low, high], for a field named `what` in messages.
    Problem Number(std::int64_t low, std::int64_t high, const char* what, std::int64_t& out) {
        const Token& token = Peek();
        if (token.kind != TokenKind::Number) return Expected(token, std::string("a number for the ") + what);
        if (token.value < low || token.value > high) {
            return Diagnostic{token.line, std::string(what) + " " + token.text + " is out of range (" +
                                              std::to_string(low) + ".." + std::to_string(high) + ")"};
        }
        out = token.value;
        Take();
        return std::nullopt;
    }

    Problem Coordinate(std::int16_t& out, bool last = false) {
        std::int64_t value = 0;
        if (Problem problem = Number(-32768, 32767, "coordinate", value)) return problem;
        out = static_cast<std::int16_t>(value);
        return last ? std::nullopt : ExpectComma();
    }

    Problem Rectangle(std::int16_t& x, std::int16_t& y, std::int16_t& cx, std::int16_t& cy) {
        if (Problem problem = Coordinate(x)) return problem;
        if (Problem problem = Coordinate(y)) return problem;
        if (Problem problem = Coordinate(cx)) return problem;
        return Coordinate(cy, true);
    }

    // A string; texts (not names or file names, which a string may follow) join adjacent ones, as in C.
    enum class Join { No, Yes };
    Problem QuotedString(const char* what, std::string& out, Join join = Join::No) {
        if (Peek().kind != TokenKind::String) return Expected(Peek(), std::string(what) + " in quotes");
        out = Take().text;
        while (join == Join::Yes && Peek().kind == TokenKind::String) out += Take().text;
        return std::nullopt;
    }

    // styles: term { '|' term }, term: [NOT] (NAME | number).
    Problem Styles(std::uint32_t& value) {
        value = 0;
        while (true) {
            bool clear = false;
            if (IsWord(Peek(), "NOT")) {
                Take();
                clear = true;
            }
            const Token& token = Peek();
            std::uint32_t bits = 0;
            if (token.kind == TokenKind::Word) {
                std::optional<std::uint32_t> known = FindStyle(token.text);
                if (!known) return Diagnostic{token.line, "unknown style name '" + token.text + "'"};
                bits = *known;
            } else if (token.kind == TokenKind::Number) {
                if (token.value < 0) return Diagnostic{token.line, "style " + token.text + " is out of range"};
                bits = static_cast<std::uint32_t>(token.value);
            } else {
                return Expected(token, "a style name or number");
            }
            Take();
            value = clear ? (value & ~bits) : (value | bits);
            if (Peek().kind != TokenKind::Pipe) return std::nullopt;
            Take();
        }
    }

    Problem Name(ResourceName& out) {
        const Token& token = Peek();
        out = ResourceName{};
        if (token.kind == TokenKind::Number) {
            std::int64_t value = 0;
            if (Problem problem = Number(1, 0xFFFF, "resource id", value)) return problem;
            out.number = static_cast<std::uint16_t>(value);
            return std::nullopt;
        }
        if (token.kind == TokenKind::Word && IsOneOf(token.text, RESERVED_WORDS)) {
            return Diagnostic{token.line, "'" + token.text + "' is out of place here"};
        }
        if (token.kind == TokenKind::Word || token.kind == TokenKind::String) {
            if (token.text.empty()) return Diagnostic{token.line, "empty resource name"};
            out.isNumber = false;
            out.text = platform::base::ToUpperAnsi(token.text);
            Take();
            return std::nullopt;
        }
        return Expected(token, "a resource name or STRINGTABLE");
    }

    Problem Record(const ResourceName& type, const std::string& typeText, ResourceDecl decl) {
        auto key = std::make_pair(type, decl.name);
        if (auto it = m_seen.find(key); it != m_seen.end()) {
            return Diagnostic{decl.line, "duplicate resource " + typeText + " " + DescribeName(decl.name) +
                                             " (first at line " + std::to_string(it->second) + ")"};
        }
        m_seen.emplace(key, decl.line);
        m_script.resources.push_back(std::move(decl));
        return std::nullopt;
    }

    static ResourceName NumberedType(std::uint16_t number) {
        ResourceName type;
        type.number = number;
        return type;
    }

    Problem Statement() {
        if (IsWord(Peek(), "STRINGTABLE")) {
            Take();
            return StringTable();
        }
        const Token& first = Peek();
        ResourceDecl decl;
        decl.line = first.line;
        decl.comment = first.comment;
        if (Problem problem = Name(decl.name)) return problem;
        const Token& type = Peek();
        if (type.kind == TokenKind::Word) {
            if (type.text == "DIALOG") {
                Take();
                decl.kind = DeclKind::Dialog;
                if (Problem problem = Dialog(decl)) return problem;
                return Record(NumberedType(platform::kernel::RESOURCE_TYPE_DIALOG), "DIALOG", std::move(decl));
            }
            if (type.text == "RCDATA") {
                Take();
                decl.kind = DeclKind::RcData;
                if (Problem problem = RcData(decl)) return problem;
                return Record(NumberedType(platform::kernel::RESOURCE_TYPE_RCDATA), "RCDATA", std::move(decl));
            }
            if (type.text == "CURSOR") {
                Take();
                decl.kind = DeclKind::Cursor;
                if (Problem problem = QuotedString("a .CUR file name", decl.path)) return problem;
                return Record(NumberedType(platform::kernel::RESOURCE_TYPE_GROUP_CURSOR), "CURSOR", std::move(decl));
            }
            if (IsOneOf(type.text, UNSUPPORTED_TYPES)) {
                return Diagnostic{type.line, "resources of type " + type.text + " are not supported"};
            }
            if (IsOneOf(type.text, RESERVED_WORDS)) {
                if (first.kind == TokenKind::Word) return Diagnostic{first.line, "unknown keyword '" + first.text + "'"};
                return Expected(type, "a resource type");
            }
        } else if (type.kind != TokenKind::String) {
            if (first.kind == TokenKind::Word) return Diagnostic{first.line, "unknown keyword '" + first.text + "'"};
            return Expected(type, "a resource type");
        }
        if (type.text.empty()) return Diagnostic{type.line, "empty resource type"};
        decl.kind = DeclKind::File;
        decl.customType = platform::base::ToUpperAnsi(Take().text);
        if (Problem problem = QuotedString("a file name", decl.path)) return problem;
        ResourceName typeName;
        typeName.isNumber = false;
        typeName.text = decl.customType;
        std::string typeText = decl.customType;
        return Record(typeName, typeText, std::move(decl));
    }

    Problem Dialog(ResourceDecl& decl) {
        DialogDecl& dialog = decl.dialog;
        if (Problem problem = Rectangle(dialog.x, dialog.y, dialog.cx, dialog.cy)) return problem;
        while (!IsBegin(Peek())) {
            const Token& option = Peek();
            if (option.kind != TokenKind::Word) return Expected(option, "BEGIN");
            Take();
            if (option.text == "STYLE") {
                if (Problem problem = Styles(dialog.style)) return problem;
            } else if (option.text == "CAPTION") {
                if (Problem problem = QuotedString("a caption", dialog.caption, Join::Yes)) return problem;
            } else if (option.text == "CLASS") {
                if (Problem problem = QuotedString("a class name", dialog.className)) return problem;
            } else if (option.text == "FONT") {
                std::int64_t points = 0;
                if (Problem problem = Number(1, 0x7FFF, "point size", points)) return problem;
                if (Problem problem = ExpectComma()) return problem;
                if (Problem problem = QuotedString("a face name", dialog.faceName)) return problem;
                dialog.pointSize = static_cast<std::uint16_t>(points);
                dialog.hasFont = true;
            } else {
                return Diagnostic{option.line, "unknown keyword '" + option.text + "'"};
            }
        }
        Take();
        while (!IsEnd(Peek())) {
            const Token& token = Peek();
            if (token.kind == TokenKind::EndOfFile) {
                return Diagnostic{token.line, "missing END of the dialog of line " + std::to_string(decl.line)};
            }
            if (token.kind != TokenKind::Word) return Expected(token, "CONTROL or END");
            if (token.text != "CONTROL") return Diagnostic{token.line, "unknown keyword '" + token.text + "'"};
            Take();
            if (dialog.controls.size() == platform::kernel::DLGT_MAX_ITEMS) {
                return Diagnostic{token.line, "more than 255 controls in one dialog"};
            }
            ControlDecl control;
            control.line = token.line;
            if (Problem problem = Control(control)) return problem;
            dialog.controls.push_back(std::move(control));
        }
        Take();
        if (dialog.hasFont) dialog.style |= DS_SETFONT;
        if ((dialog.style & DS_SETFONT) != 0 && !dialog.hasFont) {
            return Diagnostic{decl.line, "DS_SETFONT needs a FONT statement"};
        }
        return std::nullopt;
    }

    Problem Control(ControlDecl& control) {
        const Token& text = Peek();
        if (text.kind == TokenKind::Number) {
            std::int64_t ordinal = 0;
            if (Problem problem = Number(0, 0xFFFF, "text ordinal", ordinal)) return problem;
            control.textIsOrdinal = true;
            control.textOrdinal = static_cast<std::uint16_t>(ordinal);
        } else if (Problem problem = QuotedString("the control's text", control.text, Join::Yes)) {
            return problem;
        }
        if (Problem problem = ExpectComma()) return problem;
        std::int64_t id = 0;
        if (Problem problem = Number(-32768, 0xFFFF, "control id", id)) return problem;
        control.id = static_cast<std::uint16_t>(id);
        if (Problem problem = ExpectComma()) return problem;
        const Token& className = Peek();
        if (className.kind != TokenKind::Word && className.kind != TokenKind::String) {
            return Expected(className, "a class name");
        }
        if (className.text.empty()) return Diagnostic{className.line, "empty class name"};
        control.className = Take().text;
        for (const auto& known : platform::kernel::DLGT_PREDEFINED_CLASSES) {
            if (platform::base::ToUpperAnsi(control.className) == known.name) control.predefinedClass = known.code;
        }
        if (Problem problem = ExpectComma()) return problem;
        if (Problem problem = Styles(control.style)) return problem;
        if (Problem problem = ExpectComma()) return problem;
        return Rectangle(control.x, control.y, control.cx, control.cy);
    }

    Problem RcData(ResourceDecl& decl) {
        if (Problem problem = ExpectBegin()) return problem;
        while (!IsEnd(Peek())) {
            const Token& token = Peek();
            if (token.kind == TokenKind::EndOfFile) {
                return Diagnostic{token.line, "missing END of the RCDATA of line " + std::to_string(decl.line)};
            }
            if (token.kind != TokenKind::Number) return Expected(token, "a number or END");
            if (token.value < -32768 || token.value > 0xFFFF) {
                return Diagnostic{token.line, "word " + token.text + " is out of 16-bit range"};
            }
            decl.words.push_back(static_cast<std::uint16_t>(token.value));
            Take();
            if (Peek().kind == TokenKind::Comma) Take();
        }
        Take();
        return std::nullopt;
    }

    Problem StringTable() {
        int tableLine = Peek().line;
        if (Problem problem = ExpectBegin()) return problem;
        while (!IsEnd(Peek())) {
            const Token& token = Peek();
            if (token.kind == TokenKind::EndOfFile) {
                return Diagnostic{token.line, "missing END of the STRINGTABLE of line " + std::to_string(tableLine)};
            }
            StringDecl entry;
            entry.line = token.line;
            std::int64_t id = 0;
            if (Problem problem = Number(0, 0xFFFF, "string id", id)) return problem;
            entry.id = static_cast<std::uint16_t>(id);
            if (Peek().kind == TokenKind::Comma) Take();
            if (Problem problem = QuotedString("the string", entry.text, Join::Yes)) return problem;
            if (entry.text.size() > platform::kernel::MAX_STRING_LENGTH) {
                return Diagnostic{entry.line, "string " + std::to_string(entry.id) + " is longer than 255 characters"};
            }
            if (auto it = m_stringLines.find(entry.id); it != m_stringLines.end()) {
                return Diagnostic{entry.line, "duplicate string id " + std::to_string(entry.id) + " (first at line " +
                                                  std::to_string(it->second) + ")"};
            }
            m_stringLines.emplace(entry.id, entry.line);
            m_script.strings.push_back(std::move(entry));
        }
        Take();
        return std::nullopt;
    }

    const std::vector<Token>& m_tokens;
    std::size_t m_at = 0;
    Script& m_script;
    std::map<std::pair<ResourceName, ResourceName>, int> m_seen;
    std::map<std::uint16_t, int> m_stringLines;
};

}  // namespace

std::optional<Diagnostic> ParseScript(const std::vector<Token>& tokens, Script& out) {
    out = Script{};
    if (tokens.empty() || tokens.back().kind != TokenKind::EndOfFile) return Diagnostic{0, "no tokens to parse"};
    return Parser(tokens, out).Run();
}

}  // namespace rc
