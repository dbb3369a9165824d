// macro_runner.cpp: evaluation of parsed macros.
#include "viewer/macro/macro_runner.h"

#include "platform/base/upper_case.h"
#include "viewer/macro/native_call.h"

namespace viewer {

namespace {

// Macros are found by name without regard to case; routine names are Windows text, so their
// capitals are the code page's.
std::string Key(std::string_view name) { return platform::base::ToUpperAnsi(name); }

}  // namespace

void MacroRunner::AddBuiltin(std::string_view name, std::size_t minArgs, std::size_t maxArgs, Builtin run) {
    Entry entry;
    entry.builtin = std::move(run);
    entry.minArgs = minArgs;
    entry.maxArgs = maxArgs;
    m_entries[Key(name)] = std::move(entry);
}

void MacroRunner::AddRoutine(std::string_view name, FARPROC proc, RoutinePrototype prototype) {
    Entry entry;
    entry.proc = proc;
    entry.minArgs = entry.maxArgs = prototype.args.size();
    entry.prototype = std::move(prototype);
    m_entries[Key(name)] = std::move(entry);
}

bool MacroRunner::Has(std::string_view name) const { return m_entries.count(Key(name)) != 0; }

MacroOutcome MacroRunner::Run(std::string_view text, const MacroContext& context) {
    MacroOutcome outcome;
    MacroParse parsed = ParseMacro(text);
    if (!parsed.ok) {
        outcome.error = parsed.error;
        return outcome;
    }
    for (const MacroExpr& call : parsed.calls) {
        if (!Check(call, outcome.error)) return outcome;
    }
    for (const MacroExpr& call : parsed.calls) {
        if (!Call(call, context, outcome.value, outcome.error)) return outcome;
    }
    outcome.ok = true;
    return outcome;
}

bool MacroRunner::Check(const MacroExpr& call, std::string& error) const {
    auto it = m_entries.find(Key(call.text));
    if (it == m_entries.end()) {
        error = "unknown macro " + call.text;
        return false;
    }
    const Entry& entry = it->second;
    if (call.args.size() < entry.minArgs || call.args.size() > entry.maxArgs) {
        std::string expected = entry.minArgs == entry.maxArgs
                                   ? std::to_string(entry.minArgs)
                                   : std::to_string(entry.minArgs) + " to " + std::to_string(entry.maxArgs);
        error = call.text + " takes " + expected + " arguments, given " + std::to_string(call.args.size());
        return false;
    }
    for (const MacroExpr& arg : call.args) {
        if (arg.kind == MacroExpr::Kind::Call && !Check(arg, error)) return false;
    }
    return true;
}

bool MacroRunner::Evaluate(const MacroExpr& expr, const MacroContext& context, MacroValue& out, std::string& error) {
    switch (expr.kind) {
        case MacroExpr::Kind::Number: out = MacroValue::Number(expr.number); return true;
        case MacroExpr::Kind::String: out = MacroValue::String(expr.text); return true;
        case MacroExpr::Kind::Call: {
            std::int64_t value = 0;
            if (!Call(expr, context, value, error)) return false;
            out = MacroValue::Number(value);
            return true;
        }
        case MacroExpr::Kind::Name: {
            std::string key = Key(expr.text);
            if (key == "HWNDCONTEXT") {
                out = MacroValue::Number(context.hwndContext);
                return true;
            }
            if (key == "QCHPATH") {
                out = MacroValue::String(context.titlePath);
                return true;
            }
            error = "unknown name " + expr.text;
            return false;
        }
    }
    return false;
}

bool MacroRunner::Call(const MacroExpr& call, const MacroContext& context, std::int64_t& result, std::string& error) {
    // Checked before the text ran, but an earlier call of the same text may have replaced it since.
    if (!Check(call, error)) return false;
    // Copied: the call may replace this very entry (a built-in registering a routine of that name).
    Entry entry = m_entries.at(Key(call.text));
    std::vector<MacroValue> values(call.args.size());
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (!Evaluate(call.args[i], context, values[i], error)) return false;
    }
    std::string why;
    bool ok = entry.builtin ? entry.builtin(context, values, result, why)
                            : CallNative(entry.proc, entry.prototype, values, result, why);
    if (!ok) error = call.text + ": " + why;
    return ok;
}

}  // namespace viewer
