// mmio.cpp: finding multimedia files by name and the table of open ones.
#include "platform/mmsystem/mmio.h"

#include <cassert>

#include "platform/api/kernel_diagnostics.h"
#include "platform/api/kernel_files.h"
#include "platform/base/handle_ranges.h"
#include "platform/core/system.h"
#include "platform/mmsystem/mmsystem_state.h"

namespace platform::mmsystem {

namespace {

// OpenFile's DOS errors 2 and 3 are a missing file or folder; the rest are refusals.
UINT MmioErrorFor(WORD dosError) {
    return dosError == 2 || dosError == 3 ? MMIOERR_FILENOTFOUND : MMIOERR_CANNOTOPEN;
}

// A file that cannot be opened is the caller's refusal, said once here with its DOS reason.
OpenedDosFile OpenThroughKernel(std::string_view caller, const std::string& dosName) {
    OpenedDosFile opened;
    OFSTRUCT ofs{};
    HFILE file = OpenFile(dosName.c_str(), &ofs, OF_READ);
    if (file == HFILE_ERROR) {
        Sys().Log().Error(std::string(caller) + ": " + dosName + ": " + DescribeDosError(ofs.nErrCode));
        opened.error = MmioErrorFor(ofs.nErrCode);
        return opened;
    }
    opened.file = file;
    opened.dosPath = ofs.szPathName;
    return opened;
}

OpenedDosFile NotFound() {
    OpenedDosFile opened;
    opened.error = MMIOERR_FILENOTFOUND;
    return opened;
}

}  // namespace

MmioFiles::MmioFiles()
    : m_open(base::MMIO_HANDLES.first, base::MMIO_HANDLES.last, base::MMIO_HANDLES.step) {}

MmioFiles::~MmioFiles() {
    m_open.ForEach([](HMMIO, const OpenMmio& open) { _lclose(open.file); });
}

OpenedDosFile MmioFiles::OpenDosFile(std::string_view caller, std::string_view name) {
    if (name.empty()) return NotFound();
    std::size_t plus = name.find('+');
    if (plus == std::string_view::npos) return OpenThroughKernel(caller, std::string(name));

    std::string_view title = name.substr(0, plus);
    std::string_view element = name.substr(plus + 1);
    if (!m_resolver) {
        Sys().Log().Error(std::string(caller) + ": \"" + std::string(name) +
                          "\" names an element of a title, but no title is open to resolve it");
        return NotFound();
    }
    if (title.empty() || element.empty()) {
        Sys().Log().Error(std::string(caller) + ": \"" + std::string(name) + "\" lacks a title or an element name");
        return NotFound();
    }
    std::string resolved = m_resolver(title, element);
    if (resolved.empty()) {
        Sys().Log().Error(std::string(caller) + ": \"" + std::string(name) + "\": no open title is named so");
        return NotFound();
    }
    return OpenThroughKernel(caller, resolved);
}

HMMIO MmioFiles::Add(HFILE file, std::string dosPath) {
    HMMIO handle = m_open.Add(std::make_unique<OpenMmio>(OpenMmio{file, std::move(dosPath)}));
    if (handle == 0) _lclose(file);
    return handle;
}

HFILE MmioFiles::Find(HMMIO handle) const {
    const OpenMmio* open = m_open.Find(handle);
    return open == nullptr ? HFILE_ERROR : open->file;
}

bool MmioFiles::Close(HMMIO handle) {
    std::unique_ptr<OpenMmio> open = m_open.Remove(handle);
    if (!open) return false;
    _lclose(open->file);
    return true;
}

void MmioFiles::CheckInvariants() const {
    m_open.ForEach([](HMMIO handle, const OpenMmio& open) {
        assert(handle != 0 && open.file != HFILE_ERROR);
        (void)handle;
        (void)open;
    });
}

void SetCompoundNameResolver(CompoundNameResolver resolver) { Mm().Mmio().SetResolver(std::move(resolver)); }

std::size_t OpenMmioCount() { return Mm().Mmio().OpenCount(); }

}  // namespace platform::mmsystem
