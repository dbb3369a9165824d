// native_call.cpp: the libffi call. A 16-bit argument accepts -32768..65535 (either spelling of
// the same 16 bits, as titles write -1 for "all"), a 32-bit one -2^31..2^32-1; others are refused.
#include "viewer/macro/native_call.h"

#include <ffi.h>

namespace viewer {

namespace {

ffi_type* FfiType(ArgType type) {
    switch (type) {
        case ArgType::Word: return &ffi_type_uint16;
        case ArgType::Short: return &ffi_type_sint16;
        case ArgType::Dword: return &ffi_type_uint32;
        case ArgType::Long: return &ffi_type_sint32;
        case ArgType::String: return &ffi_type_pointer;
        case ArgType::Void: return &ffi_type_void;
    }
    return &ffi_type_void;
}

// One argument's storage, sized for any of the types above.
union ArgSlot {
    std::uint16_t word;
    std::int16_t shortValue;
    std::uint32_t dword;
    std::int32_t longValue;
    const char* text;
};

bool Convert(const MacroValue& value, ArgType type, ArgSlot& slot) {
    if (type == ArgType::String) {
        if (value.kind != MacroValue::Kind::String) return false;
        slot.text = value.text.c_str();
        return true;
    }
    if (value.kind != MacroValue::Kind::Number) return false;
    std::int64_t n = value.number;
    bool wide = type == ArgType::Dword || type == ArgType::Long;
    std::int64_t low = wide ? -2147483648LL : -32768;
    std::int64_t high = wide ? 4294967295LL : 65535;
    if (n < low || n > high) return false;
    switch (type) {
        case ArgType::Word: slot.word = static_cast<std::uint16_t>(n); break;
        case ArgType::Short: slot.shortValue = static_cast<std::int16_t>(static_cast<std::uint16_t>(n)); break;
        case ArgType::Dword: slot.dword = static_cast<std::uint32_t>(n); break;
        case ArgType::Long: slot.longValue = static_cast<std::int32_t>(static_cast<std::uint32_t>(n)); break;
        default: return false;
    }
    return true;
}

std::int64_t Widen(ffi_arg raw, ArgType type) {
    switch (type) {
        case ArgType::Word: return static_cast<std::uint16_t>(raw);
        case ArgType::Short: return static_cast<std::int16_t>(raw);
        case ArgType::Dword: return static_cast<std::uint32_t>(raw);
        case ArgType::Long: return static_cast<std::int32_t>(raw);
        default: return 0;
    }
}

}  // namespace

bool CallNative(FARPROC proc, const RoutinePrototype& prototype, const std::vector<MacroValue>& args,
                std::int64_t& result, std::string& error) {
    if (proc == nullptr) {
        error = "routine has no address";
        return false;
    }
    if (args.size() != prototype.args.size()) {
        error = "takes " + std::to_string(prototype.args.size()) + " arguments, given " + std::to_string(args.size());
        return false;
    }
    std::vector<ArgSlot> slots(args.size());
    std::vector<ffi_type*> types(args.size());
    std::vector<void*> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!Convert(args[i], prototype.args[i], slots[i])) {
            bool wantsText = prototype.args[i] == ArgType::String;
            error = "argument " + std::to_string(i + 1) +
                    (wantsText ? " must be a string" : " must be a number that fits its width");
            return false;
        }
        types[i] = FfiType(prototype.args[i]);
        values[i] = &slots[i];
    }
    ffi_cif cif;
    if (ffi_prep_cif(&cif, FFI_DEFAULT_ABI, static_cast<unsigned>(args.size()), FfiType(prototype.result),
                     types.data()) != FFI_OK) {
        error = "cannot prepare the call";
        return false;
    }
    ffi_arg raw = 0;  // libffi widens small results to a full ffi_arg
    ffi_call(&cif, FFI_FN(proc), &raw, values.data());
    result = Widen(raw, prototype.result);
    return true;
}

}  // namespace viewer
