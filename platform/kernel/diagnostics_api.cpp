// diagnostics_api.cpp: refusals as "error" events, and the words for DOS errors.
#include "platform/api/kernel_diagnostics.h"

#include <string>

#include "platform/base/bounded_copy.h"
#include "platform/core/system.h"
#include "platform/kernel/dos_path.h"

namespace {

// Longer texts are cut: a subject is a name or a call, a reason a sentence.
constexpr std::size_t MAX_REFUSAL_PART = 512;

std::string Part(LPCSTR text) {
    if (text == nullptr) return "?";
    return std::string(text, platform::base::BoundedLength(text, MAX_REFUSAL_PART));
}

}  // namespace

void ReportRefusal(LPCSTR subject, LPCSTR reason) {
    platform::Sys().Log().Error(Part(subject) + ": " + Part(reason));
}

LPCSTR DescribeDosError(WORD dosError) {
    using platform::kernel::DosError;
    switch (static_cast<DosError>(dosError)) {
        case DosError::FileNotFound: return "no such file";
        case DosError::PathNotFound: return "no such folder";
        case DosError::TooManyOpenFiles: return "too many files are open";
        case DosError::AccessDenied: return "access is denied";
        default: return "it cannot be opened";
    }
}
