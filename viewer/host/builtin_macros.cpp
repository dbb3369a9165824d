// builtin_macros.cpp: argument checks for the built-ins; the work is the instance's.
#include "viewer/host/builtin_macros.h"

#include "viewer/host/viewer_instance.h"
#include "viewer/title/title_file.h"

namespace viewer {

namespace {

constexpr std::int64_t MAX_KEY = 0xFF;
constexpr std::int64_t ALL_SHIFTS = 7;  // Shift 1, Ctrl 2, Alt 4

bool AllStrings(const std::vector<MacroValue>& args, std::size_t from, std::string& error) {
    for (std::size_t i = from; i < args.size(); ++i) {
        if (args[i].kind != MacroValue::Kind::String) {
            error = "argument " + std::to_string(i + 1) + " must be a string";
            return false;
        }
    }
    return true;
}

}  // namespace

void AddBuiltinMacros(ViewerInstance& instance, MacroRunner& runner) {
    runner.AddBuiltin("Exit", 0, 0, [&instance](const MacroContext&, const std::vector<MacroValue>&,
                                                std::int64_t& result, std::string&) {
        instance.RequestExit();
        result = 1;
        return true;
    });

    runner.AddBuiltin("RegisterRoutine", 3, 3, [&instance](const MacroContext&, const std::vector<MacroValue>& args,
                                                           std::int64_t& result, std::string& error) {
        if (!AllStrings(args, 0, error)) return false;
        if (!instance.RegisterRoutine(args[0].text, args[1].text, args[2].text, error)) return false;
        result = 1;
        return true;
    });

    runner.AddBuiltin("JumpId", 1, 2, [&instance](const MacroContext& context, const std::vector<MacroValue>& args,
                                                  std::int64_t& result, std::string& error) {
        if (!AllStrings(args, 0, error)) return false;
        if (args.size() == 2 && !args[0].text.empty() && !NamesTitle(instance.Title(), args[0].text)) {
            error = "the title " + args[0].text + " is not open";
            return false;
        }
        if (!instance.JumpTo(args.back().text, static_cast<HWND>(context.hwndContext & 0xFFFF), error)) return false;
        result = 1;
        return true;
    });

    auto addAccelerator = [&instance](const MacroContext&, const std::vector<MacroValue>& args, std::int64_t& result,
                                      std::string& error) {
        if (args[0].kind != MacroValue::Kind::Number || args[0].number < 1 || args[0].number > MAX_KEY) {
            error = "argument 1 must be a key code, 1.." + std::to_string(MAX_KEY);
            return false;
        }
        if (args[1].kind != MacroValue::Kind::Number || args[1].number < 0 || args[1].number > ALL_SHIFTS) {
            error = "argument 2 must be a shift state, 0.." + std::to_string(ALL_SHIFTS);
            return false;
        }
        if (!AllStrings(args, 2, error)) return false;
        instance.AddAccelerator(static_cast<WORD>(args[0].number), static_cast<WORD>(args[1].number), args[2].text);
        result = 1;
        return true;
    };
    runner.AddBuiltin("AddAccelerator", 3, 3, addAccelerator);
    runner.AddBuiltin("AA", 3, 3, addAccelerator);

    runner.AddBuiltin("MCICommand", 4, 4, [&instance](const MacroContext&, const std::vector<MacroValue>& args,
                                                      std::int64_t& result, std::string& error) {
        if (args[0].kind != MacroValue::Kind::Number) {
            error = "argument 1 must be a window";
            return false;
        }
        if (!AllStrings(args, 1, error)) return false;
        result = instance.Media().Run(args[2].text, args[3].text);
        return true;
    });
}

}  // namespace viewer
