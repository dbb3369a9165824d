// event_fields_test.cpp: event lines with fields left out by name: only the object's own fields,
// whatever strings, arrays and objects hold; a line that is not one object stays as it is.
#include <gtest/gtest.h>

#include "player/check/event_fields.h"

namespace {

// Runs a table of cases through WithoutFields, comparing each result with the expected text
// character by character, so spacing and field order count too. In the rows that are not one whole
// object, "t" often stands before the fault, as in {"t":5,"ev":"note" with no closing brace, so
// nothing may be cut until the line has been read to its end.
TEST(EventFields, LeavesOutTheNamedFieldsOfTheObjectItself) {
    const std::vector<std::string> time{"t"};
    const struct {
        const char* name;
        // Raw strings, so a \" in a row reaches the function as a backslash and a quote, an
        // escaped quote inside a JSON string.
        const char* line;
        std::vector<std::string> ignored;
        // Spaces outside the braces and before a kept field go, but those from its name up to the
        // closing brace stay: { "t" : 5 , "ev" : "note" } gives {"ev" : "note" }.
        const char* kept;
    } cases[] = {
        {"nothing ignored", R"({"t":5,"ev":"note"})", {}, R"({"t":5,"ev":"note"})"},
        {"the empty object", R"({})", time, R"({})"},
        {"the first field", R"({"t":5,"ev":"note","text":"x"})", time, R"({"ev":"note","text":"x"})"},
        {"the last field", R"({"ev":"note","t":5})", time, R"({"ev":"note"})"},
        {"every field", R"({"t":5})", time, R"({})"},
        {"two names",
         R"({"t":5,"ev":"window","hwnd":20484,"op":"show"})",
         {"t", "hwnd"},
         R"({"ev":"window","op":"show"})"},
        {"a name only inside a string", R"({"text":"\"t\":5, {\"t\":1}","t":5})", time,
         R"({"text":"\"t\":5, {\"t\":1}"})"},
        {"a name only inside an object", R"({"t":5,"o":{"t":1,"a":[1,{"t":2}]}})", time,
         R"({"o":{"t":1,"a":[1,{"t":2}]}})"},
        {"an array value", R"({"rect":[0,0,640,480],"t":5})", {"rect"}, R"({"t":5})"},
        {"spaces round the fields", R"( { "t" : 5 , "ev" : "note" } )", time, R"({"ev" : "note" })"},
        {"a name given with another case", R"({"T":5,"t":6})", time, R"({"T":5})"},
        // Not one JSON object: compared whole.
        {"plain text", "held nothing", time, "held nothing"},
        {"an empty line", "", time, ""},
        {"an unterminated string", R"({"t":5,"text":"abc})", time, R"({"t":5,"text":"abc})"},
        {"an unclosed object", R"({"t":5,"ev":"note")", time, R"({"t":5,"ev":"note")"},
        {"something after the object", R"({"t":5} {"t":6})", time, R"({"t":5} {"t":6})"},
        {"an unbalanced array", R"({"t":5,"a":[1,2})", time, R"({"t":5,"a":[1,2})"},
        {"a field without a name", R"({5:"t"})", time, R"({5:"t"})"},
    };
    for (const auto& row : cases) {
        // Every row fails at the same source line, so the trace tells which one it was.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(player::WithoutFields(row.line, row.ignored), row.kept);
    }
}

}  // namespace
