// macro_runner.h: running macro texts: names resolve, case-insensitively, to the viewer's
// built-in macros or to routines a title registered from a loaded module.
// Invariants: a text that does not parse, or names a macro that does not exist or with the wrong
// number of arguments, runs nothing (names are resolved before anything runs, so a text cannot
// call a routine that it registers itself); calls run left to right, an argument's nested call
// before its caller, and the first failing call stops the rest.
// Elsewhere: the grammar (macro_parser.h), the native call (native_call.h), what the built-ins do
// and the event log (the viewer instance that owns a runner).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/win_types.h"
#include "viewer/macro/macro_parser.h"
#include "viewer/macro/macro_value.h"
#include "viewer/macro/routine_prototype.h"

namespace viewer {

// What the two substitutions stand for while a macro runs.
struct MacroContext {
    DWORD hwndContext = 0;  // the window the macro runs in, as a 32-bit value
    std::string titlePath;  // qchPath: the open title's path
};

struct MacroOutcome {
    bool ok = false;
    std::int64_t value = 0;  // the result of the last call
    std::string error;       // when !ok
};

class MacroRunner {
public:
    // A built-in answers false with a message to stop the macro.
    using Builtin = std::function<bool(const MacroContext&, const std::vector<MacroValue>&, std::int64_t& result,
                                       std::string& error)>;

    void AddBuiltin(std::string_view name, std::size_t minArgs, std::size_t maxArgs, Builtin run);
    // Makes a module's routine callable by name; a later registration of the same name replaces it.
    void AddRoutine(std::string_view name, FARPROC proc, RoutinePrototype prototype);
    bool Has(std::string_view name) const;

    MacroOutcome Run(std::string_view text, const MacroContext& context);

private:
    struct Entry {
        Builtin builtin;  // either this,
        FARPROC proc = nullptr;  // or a routine with its prototype
        RoutinePrototype prototype;
        std::size_t minArgs = 0;
        std::size_t maxArgs = 0;
    };

    bool Check(const MacroExpr& call, std::string& error) const;
    bool Evaluate(const MacroExpr& expr, const MacroContext& context, MacroValue& out, std::string& error);
    bool Call(const MacroExpr& call, const MacroContext& context, std::int64_t& result, std::string& error);

    std::map<std::string, Entry> m_entries;  // keyed by upper-cased name
};

}  // namespace viewer
