// mmio_api.cpp: the flat mmio calls over the machine's multimedia file table.
#include <string>

#include "platform/api/kernel_files.h"
#include "platform/api/mmsystem_mmio.h"
#include "platform/base/bounded_copy.h"
#include "platform/core/system.h"
#include "platform/mmsystem/mmio.h"
#include "platform/mmsystem/mmsystem_state.h"

using platform::Sys;
using platform::mmsystem::Mm;

namespace {

// Longer than any DOS path or "title+element" name; longer names are refused unread.
constexpr std::size_t MAX_MMIO_NAME = 255;
constexpr DWORD UNSUPPORTED_OPEN_FLAGS =
    MMIO_WRITE | MMIO_READWRITE | MMIO_CREATE | MMIO_DELETE | MMIO_PARSE | MMIO_GETTEMP;

HMMIO Fail(MMIOINFO* info, UINT error) {
    if (info != nullptr) info->wErrorRet = error;
    return 0;
}

}  // namespace

HMMIO mmioOpen(LPSTR name, MMIOINFO* info, DWORD flags) {
    if (info != nullptr) {
        info->wErrorRet = 0;
        if (info->pIOProc != nullptr || info->fccIOProc != 0 || info->pchBuffer != nullptr) {
            Sys().Log().Error("mmioOpen: custom I/O procedures and memory files are not supported");
            return Fail(info, MMIOERR_CANNOTOPEN);
        }
    }
    if ((flags & UNSUPPORTED_OPEN_FLAGS) != 0) {
        Sys().Log().Error("mmioOpen: files are read-only here; only MMIO_READ opens are possible");
        return Fail(info, MMIOERR_CANNOTOPEN);
    }
    if (name == nullptr) return Fail(info, MMIOERR_FILENOTFOUND);
    std::size_t length = platform::base::BoundedLength(name, MAX_MMIO_NAME + 1);
    if (length > MAX_MMIO_NAME) {
        Sys().Log().Error("mmioOpen: the file name is too long");
        return Fail(info, MMIOERR_CANNOTOPEN);
    }
    platform::mmsystem::OpenedDosFile opened = Mm().Mmio().OpenDosFile("mmioOpen", std::string_view(name, length));
    if (opened.file == HFILE_ERROR) return Fail(info, opened.error);
    if ((flags & MMIO_EXIST) != 0) {
        _lclose(opened.file);
        return static_cast<HMMIO>(TRUE);
    }
    HMMIO handle = Mm().Mmio().Add(opened.file, std::move(opened.dosPath));
    if (handle == 0) {
        Sys().Log().Error("mmioOpen: too many multimedia files are open");
        return Fail(info, MMIOERR_OUTOFMEMORY);
    }
    return handle;
}

LONG mmioRead(HMMIO file, HPSTR buffer, LONG count) {
    HFILE dos = Mm().Mmio().Find(file);
    if (dos == HFILE_ERROR || count < 0) return -1;
    if (count == 0) return 0;
    if (buffer == nullptr) return -1;
    LONG got = _hread(dos, buffer, count);
    return got < 0 ? -1 : got;
}

LONG mmioSeek(HMMIO file, LONG offset, int origin) {
    HFILE dos = Mm().Mmio().Find(file);
    if (dos == HFILE_ERROR || origin < SEEK_SET || origin > SEEK_END) return -1;
    LONG position = _llseek(dos, offset, origin);
    return position < 0 ? -1 : position;
}

UINT mmioClose(HMMIO file, UINT) { return Mm().Mmio().Close(file) ? 0 : MMIOERR_CANNOTCLOSE; }
