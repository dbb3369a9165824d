// macro_runner_test.cpp: running macros: built-ins, routines called natively by their
// prototypes with every argument kind, the substitutions, and refusals that run nothing.
#include "viewer/macro/macro_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace viewer {
namespace {

// What the routines below saw, for the test to check.
struct Seen {
    std::uint32_t window = 0;
    std::int16_t shortValue = 0;
    std::uint16_t word = 0;
    std::int32_t longValue = 0;
    std::string first;
    std::string second;
    int calls = 0;
};
Seen g_seen;

std::uint16_t AllKinds(std::uint32_t window, std::int16_t s, std::uint16_t w, std::int32_t l, const char* a,
                       const char* b) {
    g_seen.window = window;
    g_seen.shortValue = s;
    g_seen.word = w;
    g_seen.longValue = l;
    g_seen.first = a;
    g_seen.second = b;
    ++g_seen.calls;
    return 0xFFFE;
}

std::int16_t MinusOne() {
    ++g_seen.calls;
    return -1;
}

void Count() { ++g_seen.calls; }

FARPROC Proc(auto* f) { return reinterpret_cast<FARPROC>(f); }

RoutinePrototype Prototype(const char* text) {
    RoutinePrototype p;
    std::string error;
    EXPECT_TRUE(ParsePrototype(text, p, error)) << error;
    return p;
}

class MacroRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen = Seen{};
        runner.AddRoutine("AllKinds", Proc(&AllKinds), Prototype("u=UiuISS"));
        runner.AddRoutine("MinusOne", Proc(&MinusOne), Prototype("i="));
        runner.AddRoutine("Count", Proc(&Count), Prototype(""));
        runner.AddBuiltin("Not", 1, 1, [](const MacroContext&, const std::vector<MacroValue>& a, std::int64_t& r, std::string&) {
            r = a[0].number == 0;
            return true;
        });
    }

    MacroRunner runner;
    MacroContext context{0x00015000, "C:\\TITLES\\STARVALE.MVB"};
};

TEST_F(MacroRunnerTest, CallsARoutineWithEveryArgumentKind) {
    MacroOutcome r = runner.Run(R"(AllKinds(hwndContext, -2, 0xFFFF, -100000, "C:\\A.WAV", qchPath))", context);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, 0xFFFE);  // unsigned 16-bit result, zero-extended
    EXPECT_EQ(g_seen.window, 0x00015000u);
    EXPECT_EQ(g_seen.shortValue, -2);
    EXPECT_EQ(g_seen.word, 0xFFFF);
    EXPECT_EQ(g_seen.longValue, -100000);
    EXPECT_EQ(g_seen.first, "C:\\A.WAV");
    EXPECT_EQ(g_seen.second, "C:\\TITLES\\STARVALE.MVB");
}

TEST_F(MacroRunnerTest, SixteenBitArgumentsTakeEitherSpelling) {
    ASSERT_TRUE(runner.Run("AllKinds(0, 65535, -1, 0, `', `')", context).ok);
    EXPECT_EQ(g_seen.shortValue, -1);
    EXPECT_EQ(g_seen.word, 0xFFFF);
}

TEST_F(MacroRunnerTest, ResultsAreWidenedByTheirTypeAndTheLastCallAnswers) {
    MacroOutcome r = runner.Run("Count(); MinusOne()", context);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value, -1);
    EXPECT_EQ(g_seen.calls, 2);
    EXPECT_EQ(runner.Run("Not(MinusOne())", context).value, 0);
    EXPECT_EQ(runner.Run("not(0)", context).value, 1);  // names ignore case
}

TEST_F(MacroRunnerTest, RefusalsRunNothingAndSayWhy) {
    static const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"unknown macro", "Count(); Nope(1)", "unknown macro Nope"},
        {"too few arguments", "AllKinds(1, 2)", "AllKinds takes 6 arguments, given 2"},
        {"too many for a built-in", "Not(1, 2)", "Not takes 1 arguments, given 2"},
        {"string for a number", "AllKinds(\"x\", 0, 0, 0, `', `')", "argument 1 must be a number"},
        {"number for a string", "AllKinds(0, 0, 0, 0, 5, `')", "argument 5 must be a string"},
        {"16-bit out of range", "AllKinds(0, 65536, 0, 0, `', `')", "argument 2 must be a number that fits"},
        {"16-bit below range", "AllKinds(0, 0, -32769, 0, `', `')", "argument 3 must be a number that fits"},
        {"unknown substitution", "AllKinds(hwndApp, 0, 0, 0, `', `')", "unknown name hwndApp"},
        {"malformed", "Count(", "missing ')'"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        g_seen = Seen{};
        MacroOutcome r = runner.Run(row.text, context);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(row.error), std::string::npos) << r.error;
        EXPECT_EQ(g_seen.calls, 0);
    }
}

TEST_F(MacroRunnerTest, AFailingCallStopsTheCallsAfterIt) {
    MacroOutcome r = runner.Run("Count(); AllKinds(0, 0, 0, 0, 1, 2); Count()", context);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(g_seen.calls, 1);
}

TEST(RoutinePrototype, ReadsAndRefuses) {
    static const struct {
        const char* name;
        const char* text;
        bool ok;
        std::size_t args;
    } cases[] = {
        {"empty: no arguments, no result", "", true, 0},
        {"result only", "u=", true, 0},
        {"every argument letter", "v=uiUISs", true, 6},
        {"no result given", "US", true, 2},
        {"string result refused", "S=u", false, 0},
        {"void argument refused", "u=v", false, 0},
        {"unknown letter", "u=x", false, 0},
        {"long result spec", "uu=u", false, 0},
        {"too many arguments", "u=uuuuuuuuuuuuuuuuu", false, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        RoutinePrototype p;
        std::string error;
        EXPECT_EQ(ParsePrototype(row.text, p, error), row.ok) << error;
        if (row.ok) {
            EXPECT_EQ(p.args.size(), row.args);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace
}  // namespace viewer
