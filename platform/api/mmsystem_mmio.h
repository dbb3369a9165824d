// mmsystem_mmio.h: MMSYSTEM's multimedia file calls for reading: mmioOpen, mmioRead, mmioSeek,
// mmioClose. A plain name is a DOS file found by OpenFile's search rules; a compound name
// "title+element" is an element of a title, which the host that opened the title resolves to one
// of its baggage files. Files are read-only here: write, create, delete and parse requests fail.
// Elsewhere: the DOS files underneath (kernel_files.h), the resolver (platform/mmsystem/mmio.h).
#pragma once

#include <cstdio>

#include "platform/api/win_types.h"

using HMMIO = HANDLE;
using HPSTR = char*;
using FOURCC = DWORD;
using LPMMIOPROC = LRESULT (*)(LPSTR info, UINT message, LPARAM param1, LPARAM param2);

constexpr DWORD MMIO_READ = 0x00000000;
constexpr DWORD MMIO_WRITE = 0x00000001;
constexpr DWORD MMIO_READWRITE = 0x00000002;
constexpr DWORD MMIO_COMPAT = 0x00000000;
constexpr DWORD MMIO_EXCLUSIVE = 0x00000010;
constexpr DWORD MMIO_DENYWRITE = 0x00000020;
constexpr DWORD MMIO_DENYREAD = 0x00000030;
constexpr DWORD MMIO_DENYNONE = 0x00000040;
constexpr DWORD MMIO_PARSE = 0x00000100;
constexpr DWORD MMIO_DELETE = 0x00000200;
constexpr DWORD MMIO_CREATE = 0x00001000;
constexpr DWORD MMIO_EXIST = 0x00004000;
constexpr DWORD MMIO_ALLOCBUF = 0x00010000;  // accepted: reads are buffered underneath anyway
constexpr DWORD MMIO_GETTEMP = 0x00020000;

// mmioClose flags.
constexpr UINT MMIO_FHOPEN = 0x0010;

// mmioSeek origins are SEEK_SET (0), SEEK_CUR (1) and SEEK_END (2), the C library's macros with
// the same values, which this header takes from <cstdio> rather than defining them a second time.

constexpr UINT MMIOERR_BASE = 256;
constexpr UINT MMIOERR_FILENOTFOUND = MMIOERR_BASE + 1;
constexpr UINT MMIOERR_OUTOFMEMORY = MMIOERR_BASE + 2;
constexpr UINT MMIOERR_CANNOTOPEN = MMIOERR_BASE + 3;
constexpr UINT MMIOERR_CANNOTCLOSE = MMIOERR_BASE + 4;
constexpr UINT MMIOERR_CANNOTREAD = MMIOERR_BASE + 5;
constexpr UINT MMIOERR_CANNOTWRITE = MMIOERR_BASE + 6;
constexpr UINT MMIOERR_CANNOTSEEK = MMIOERR_BASE + 7;

// Extra open parameters; every member the caller does not use is zero. Only wErrorRet is written
// (the reason mmioOpen failed, 0 when it did not). Custom I/O procedures and memory files are
// not supported: a block naming either makes the open fail with MMIOERR_CANNOTOPEN.
struct MMIOINFO {
    DWORD dwFlags;
    FOURCC fccIOProc;
    LPMMIOPROC pIOProc;
    UINT wErrorRet;
    HTASK hTask;
    LONG cchBuffer;
    HPSTR pchBuffer;
    HPSTR pchNext;
    HPSTR pchEndRead;
    HPSTR pchEndWrite;
    LONG lBufOffset;
    LONG lDiskOffset;
    DWORD adwInfo[4];
    DWORD dwReserved1;
    DWORD dwReserved2;
    HMMIO hmmio;
};

// A handle for reading, or 0. With MMIO_EXIST: (HMMIO)TRUE when the file exists, else 0, and no
// handle stays open.
HMMIO mmioOpen(LPSTR name, MMIOINFO* info, DWORD flags);
// Bytes read (0 at the end of the file), or -1 for an unknown handle, a negative count or a
// failed read.
LONG mmioRead(HMMIO file, HPSTR buffer, LONG count);
// The new position from the start, or -1 when the handle is unknown or the position would lie
// before the start. Positions past the end are allowed; reads there give 0 bytes.
LONG mmioSeek(HMMIO file, LONG offset, int origin);
// 0, or MMIOERR_CANNOTCLOSE for an unknown handle.
UINT mmioClose(HMMIO file, UINT flags);
