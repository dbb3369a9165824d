// macro_parser_test.cpp: the macro grammar: what parses into which calls, and what is refused.
#include "viewer/macro/macro_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fuzz_inputs.h"

namespace viewer {
namespace {

// A compact rendering of a parse, so a table row can say what it expects.
std::string Render(const MacroExpr& e) {
    switch (e.kind) {
        case MacroExpr::Kind::Number: return std::to_string(e.number);
        case MacroExpr::Kind::String: return "[" + e.text + "]";
        case MacroExpr::Kind::Name: return e.text;
        case MacroExpr::Kind::Call: {
            std::string s = e.text + "(";
            for (std::size_t i = 0; i < e.args.size(); ++i) s += (i ? "," : "") + Render(e.args[i]);
            return s + ")";
        }
    }
    return "?";
}

std::string Render(const MacroParse& p) {
    std::string s;
    for (std::size_t i = 0; i < p.calls.size(); ++i) s += (i ? " " : "") + Render(p.calls[i]);
    return s;
}

TEST(MacroParser, ParsesCallsAndArguments) {
    static const struct {
        const char* name;
        const char* text;
        const char* parsed;
    } cases[] = {
        {"empty text", "", ""},
        {"blank text", "  \t ", ""},
        {"no arguments", "Exit()", "Exit()"},
        {"numbers", "CP(hwndContext, 7, -1, 0x1F, +3)", "CP(hwndContext,7,-1,31,3)"},
        {"32-bit extremes", "F(4294967295, -2147483648, 0xFFFFFFFF)", "F(4294967295,-2147483648,4294967295)"},
        {"double-quoted string", R"(S("a b", ""))", "S([a b],[])"},
        {"escapes take the next character", R"(S("C:\\SOUNDS\\A.WAV", "say \"hi\""))", R"(S([C:\SOUNDS\A.WAV],[say "hi"]))"},
        {"backquote string", "S(`play')", "S([play])"},
        {"backquote strings nest", "S(`JumpId(`t.mvb', `intro')')", "S([JumpId(`t.mvb', `intro')])"},
        {"escaped quote in backquotes", R"(S(`it\'s'))", "S([it's])"},
        {"double quotes inside backquotes", "S(`a \"b\"')", "S([a \"b\"])"},
        {"colon and semicolon join", "A(1):B(2); C(3)", "A(1) B(2) C(3)"},
        {"trailing separator", "A(1);", "A(1)"},
        {"nested call", "IfThen(IF(hwndContext, \"seen\"), `Exit()')", "IfThen(IF(hwndContext,[seen]),[Exit()])"},
        {"blanks everywhere", "  A ( 1 ,  \"x\" )  :  B( )  ", "A(1,[x]) B()"},
        {"the library's MCI request", "MCICommand( hwndContext, qchPath,`C:\\\\A.WAV',`play')",
         "MCICommand(hwndContext,qchPath,[C:\\A.WAV],[play])"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        MacroParse p = ParseMacro(row.text);
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_EQ(Render(p), row.parsed);
    }
}

// A(A(A(...))) with `depth` calls.
std::string Nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "A(";
    return s + std::string(depth, ')');
}

TEST(MacroParser, RefusesMalformedTextWithWhereAndWhy) {
    static const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"unterminated double quote", R"(S("abc))", "unterminated string"},
        {"unterminated backquote", "S(`abc)", "unterminated string"},
        {"unbalanced nested backquote", "S(`a `b' c)", "unterminated string"},
        {"backslash at the end", "S(\"abc\\", "unterminated string"},
        {"missing parenthesis", "Exit", "expected '(' after Exit"},
        {"missing closing parenthesis", "CP(1, 2", "missing ')' of CP"},
        {"missing comma", "CP(1 2)", "expected ',' or ')' in CP"},
        {"empty argument", "CP(1, , 2)", "unexpected ','"},
        {"nothing between separators", "A(); ; B()", "expected a macro name"},
        {"junk between calls", "A() B()", "expected ':' or ';' between macros"},
        {"number too wide", "F(4294967296)", "number out of range"},
        {"negative too wide", "F(-2147483649)", "number out of range"},
        {"number glued to letters", "F(12ab)", "bad number"},
        {"bare sign", "F(-)", "expected a number"},
        {"too long", "S(\"" + std::string(MAX_MACRO_TEXT, 'x') + "\")", "longer than 4096"},
        {"nested too deeply", Nested(MAX_MACRO_NESTING + 2), "nested too deeply"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        MacroParse p = ParseMacro(row.text);
        EXPECT_FALSE(p.ok);
        EXPECT_TRUE(p.calls.empty());
        EXPECT_NE(p.error.find(row.error), std::string::npos) << p.error;
    }
}

TEST(MacroParser, NestingUpToTheLimitParses) {
    EXPECT_TRUE(ParseMacro(Nested(MAX_MACRO_NESTING + 1)).ok);
}

TEST(MacroParser, ErrorSaysTheColumn) {
    MacroParse p = ParseMacro("A(1); B(2 3)");
    EXPECT_EQ(p.error, "column 11: expected ',' or ')' in B");
}

TEST(MacroParser, KeptFuzzInputsAreTakenOrRefusedWhole) {
    for (const auto& file : testsupport::FuzzInputs("macro")) {
        SCOPED_TRACE(file.filename().string());
        MacroParse p = ParseMacro(testsupport::FileBytes(file));
        if (p.ok) {
            EXPECT_TRUE(p.error.empty());
        } else {
            EXPECT_TRUE(p.calls.empty());
            EXPECT_TRUE(p.error.rfind("column ", 0) == 0 || p.error.rfind("macro text longer", 0) == 0) << p.error;
        }
    }
}

}  // namespace
}  // namespace viewer
