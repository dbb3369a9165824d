// file_api.cpp: the flat DOS file calls. Each checks its handle and arguments, writes a refusal
// to the event log, and hands the work to the machine's DosFiles.
// A name is read through at most DOS_MAX_PATH + 1 bytes, so an unterminated or endless string
// from a caller is refused as too long rather than read on.
#include "platform/api/kernel_files.h"

#include <string>
#include <string_view>

#include "platform/base/bounded_copy.h"
#include "platform/core/system.h"
#include "platform/kernel/dos_files.h"
#include "platform/kernel/kernel_state.h"

using platform::base::BoundedLength;
using platform::base::CopyBounded;
using platform::kernel::DOS_MAX_PATH;
using platform::kernel::DosError;
using platform::kernel::DosFiles;
using platform::kernel::FileSearch;
using platform::kernel::LocatedFile;

namespace {

constexpr UINT ACCESS_MASK = 0x0003;

DosFiles& Files() { return platform::kernel::Kernel().Files(); }

void Refuse(std::string_view text) { platform::Sys().Log().Error(text); }

std::string_view NameView(LPCSTR name) { return {name, BoundedLength(name, DOS_MAX_PATH + 1)}; }

bool IsKnownHandle(std::string_view call, HFILE file) {
    if (Files().IsOpen(file)) return true;
    Refuse(std::string(call) + ": file handle " + std::to_string(file) + " is not open");
    return false;
}

HFILE FailOpen(OFSTRUCT& ofs, DosError error) {
    ofs.nErrCode = static_cast<WORD>(error);
    return HFILE_ERROR;
}

}  // namespace

HFILE OpenFile(LPCSTR name, OFSTRUCT* ofs, UINT style) {
    if (ofs == nullptr) {
        Refuse("OpenFile: no OFSTRUCT given");
        return HFILE_ERROR;
    }
    // The structure is both input (OF_REOPEN) and output: take the name out before clearing it.
    std::string reopenName;
    if ((style & OF_REOPEN) != 0) {
        reopenName.assign(ofs->szPathName, BoundedLength(ofs->szPathName, sizeof(ofs->szPathName)));
        name = reopenName.c_str();
    }
    ofs->cBytes = sizeof(OFSTRUCT);
    ofs->fFixedDisk = 0;
    ofs->nErrCode = 0;
    ofs->Reserved1 = 0;
    ofs->Reserved2 = 0;
    ofs->szPathName[0] = '\0';
    if (name == nullptr) {
        Refuse("OpenFile: no file name given");
        return FailOpen(*ofs, DosError::FileNotFound);
    }
    std::string_view nameText = NameView(name);

    if ((style & OF_PARSE) != 0) {
        LocatedFile parsed = Files().Parse("OpenFile", nameText);
        if (parsed.error != DosError::None) return FailOpen(*ofs, parsed.error);
        ofs->fFixedDisk = 1;
        CopyBounded(ofs->szPathName, sizeof(ofs->szPathName), parsed.dosPath);
        return 0;
    }
    if ((style & ACCESS_MASK) != OF_READ || (style & (OF_CREATE | OF_DELETE)) != 0) {
        Refuse("OpenFile: \"" + std::string(nameText) + "\" refused: files can only be opened for reading");
        return FailOpen(*ofs, DosError::AccessDenied);
    }

    LocatedFile located = Files().Locate("OpenFile", nameText, FileSearch::OpenFileRules);
    if (located.error != DosError::None) return FailOpen(*ofs, located.error);
    DosError error = DosError::None;
    HFILE file = Files().Open(located, error);
    if (file == HFILE_ERROR) return FailOpen(*ofs, error);
    ofs->fFixedDisk = 1;
    CopyBounded(ofs->szPathName, sizeof(ofs->szPathName), located.dosPath);
    if ((style & OF_EXIST) != 0) Files().Close(file);
    return file;
}

HFILE _lopen(LPCSTR name, int mode) {
    if (name == nullptr) {
        Refuse("_lopen: no file name given");
        return HFILE_ERROR;
    }
    std::string_view nameText = NameView(name);
    if ((static_cast<UINT>(mode) & ACCESS_MASK) != OF_READ) {
        Refuse("_lopen: \"" + std::string(nameText) + "\" refused: files can only be opened for reading");
        return HFILE_ERROR;
    }
    LocatedFile located = Files().Locate("_lopen", nameText, FileSearch::CurrentFolder);
    if (located.error != DosError::None) return HFILE_ERROR;
    DosError error = DosError::None;
    return Files().Open(located, error);
}

UINT _lread(HFILE file, LPVOID buffer, UINT count) {
    constexpr UINT failed = static_cast<UINT>(HFILE_ERROR);
    if (!IsKnownHandle("_lread", file)) return failed;
    if (buffer == nullptr && count != 0) {
        Refuse("_lread: no buffer given");
        return failed;
    }
    LONG got = Files().Read(file, buffer, count);
    return got < 0 ? failed : static_cast<UINT>(got);
}

LONG _hread(HFILE file, LPVOID buffer, LONG count) {
    if (!IsKnownHandle("_hread", file)) return HFILE_ERROR;
    if (count < 0) {
        Refuse("_hread: negative byte count " + std::to_string(count));
        return HFILE_ERROR;
    }
    if (buffer == nullptr && count != 0) {
        Refuse("_hread: no buffer given");
        return HFILE_ERROR;
    }
    LONG got = Files().Read(file, buffer, count);
    return got < 0 ? HFILE_ERROR : got;
}

LONG _llseek(HFILE file, LONG offset, int origin) {
    if (!IsKnownHandle("_llseek", file)) return HFILE_ERROR;
    if (origin < 0 || origin > 2) {
        Refuse("_llseek: unknown origin " + std::to_string(origin));
        return HFILE_ERROR;
    }
    LONG position = Files().Seek(file, offset, origin);
    return position < 0 ? HFILE_ERROR : position;
}

HFILE _lclose(HFILE file) {
    if (!IsKnownHandle("_lclose", file)) return HFILE_ERROR;
    Files().Close(file);
    return 0;
}

UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
    const std::string& folder = Files().WindowsFolder();
    if (folder.size() >= size) {
        if (buffer != nullptr && size > 0) buffer[0] = '\0';
        // Zero for no folder; else the size needed, as documented (DOS paths fit a UINT).
        return folder.empty() ? 0 : static_cast<UINT>(folder.size() + 1);
    }
    if (buffer == nullptr) {
        Refuse("GetWindowsDirectory: no buffer given");
        return 0;
    }
    CopyBounded(buffer, size, folder);
    return static_cast<UINT>(folder.size());
}
