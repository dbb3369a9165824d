// macro_parser_fuzz.cpp: any bytes as a macro text, parsed by ParseMacro: no fault, no sanitizer
// report; a text is refused whole, saying at which column (inside the text or just past its end)
// and why, or taken whole: calls at the top, nested at most MAX_MACRO_NESTING deep, numbers of at
// most 32 bits, and written back out in the macro language it parses to the same calls.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "viewer/macro/macro_parser.h"

namespace {

using viewer::MacroExpr;

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Every call of `e` nested at most `depthLeft` deeper, every number within 32 bits.
void CheckExpr(const MacroExpr& e, int depthLeft) {
    if (e.kind == MacroExpr::Kind::Number && (e.number < INT32_MIN || e.number > UINT32_MAX))
        Fail("a number wider than 32 bits was taken");
    if (e.kind != MacroExpr::Kind::Call) return;
    if (depthLeft < 0) Fail("calls nested deeper than MAX_MACRO_NESTING were taken");
    for (const MacroExpr& arg : e.args) CheckExpr(arg, depthLeft - 1);
}

// A refusal says "column N: why", N from 1 to just past the text's end.
void CheckRefusal(std::string_view text, const std::string& error) {
    if (text.size() > viewer::MAX_MACRO_TEXT) return;  // refused for its length alone
    std::size_t column = 0;
    int consumed = 0;
    if (std::sscanf(error.c_str(), "column %zu: %n", &column, &consumed) != 1 || consumed == 0 ||
        static_cast<std::size_t>(consumed) == error.size() || column < 1 || column > text.size() + 1)
        Fail("a refusal does not say at which column and why");
}

// The macro language's spelling of an expression: strings in double quotes, with '"' and '\'
// escaped.
void Write(const MacroExpr& e, std::string& out) {
    switch (e.kind) {
        case MacroExpr::Kind::Number: out += std::to_string(e.number); return;
        case MacroExpr::Kind::Name: out += e.text; return;
        case MacroExpr::Kind::String:
            out += '"';
            for (char c : e.text) {
                if (c == '"' || c == '\\') out += '\\';
                out += c;
            }
            out += '"';
            return;
        case MacroExpr::Kind::Call:
            out += e.text + "(";
            for (std::size_t i = 0; i < e.args.size(); ++i) {
                if (i > 0) out += ", ";
                Write(e.args[i], out);
            }
            out += ')';
            return;
    }
}

bool Same(const MacroExpr& a, const MacroExpr& b) {
    return a.kind == b.kind && a.number == b.number && a.text == b.text &&
           std::equal(a.args.begin(), a.args.end(), b.args.begin(), b.args.end(), Same);
}

void CheckRoundTrip(const viewer::MacroParse& parsed) {
    std::string text;
    for (std::size_t i = 0; i < parsed.calls.size(); ++i) {
        if (i > 0) text += ':';
        Write(parsed.calls[i], text);
    }
    if (text.size() > viewer::MAX_MACRO_TEXT) return;  // escapes made it too long to be taken
    viewer::MacroParse again = viewer::ParseMacro(text);
    if (!again.ok || !std::equal(parsed.calls.begin(), parsed.calls.end(), again.calls.begin(), again.calls.end(), Same))
        Fail("a macro written back out does not parse to the same calls");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    viewer::MacroParse parsed = viewer::ParseMacro(text);
    if (!parsed.ok) {
        if (!parsed.calls.empty()) Fail("a refused text kept calls");
        CheckRefusal(text, parsed.error);
        return 0;
    }
    if (!parsed.error.empty()) Fail("a taken text has an error");
    for (const MacroExpr& call : parsed.calls) {
        if (call.kind != MacroExpr::Kind::Call) Fail("a top-level expression is not a call");
        CheckExpr(call, viewer::MAX_MACRO_NESTING);
    }
    CheckRoundTrip(parsed);
    return 0;
}
