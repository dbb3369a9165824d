// kernel_files.h: KERNEL's DOS file calls: OpenFile and its OFSTRUCT, the _l* handle calls, the
// Windows folder. Files are read-only here: write, create and delete requests are refused.
// OpenFile searches for a name without drive or folder in the current folder, then the title's
// folder, then the Windows folder; unlike Windows 3.1 it looks in no system folder, PATH or
// network drive, since the machine has none of them. Other names are taken from the current folder.
// Elsewhere: names (kernel/dos_path.h, kernel/drive_map.h), open files (kernel/dos_files.h).
#pragma once

#include "platform/api/win_types.h"

constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_PARSE = 0x0100;   // fill the OFSTRUCT only; answers 0
constexpr UINT OF_DELETE = 0x0200;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_PROMPT = 0x2000;  // accepted; no dialog is shown
constexpr UINT OF_EXIST = 0x4000;   // open and close again; answers the (closed) handle
constexpr UINT OF_REOPEN = 0x8000;  // open the name held in szPathName

constexpr int OFS_MAXPATHNAME = 128;

struct OFSTRUCT {
    BYTE cBytes;      // sizeof(OFSTRUCT)
    BYTE fFixedDisk;  // nonzero: the file is on a fixed disk (every mapped drive is)
    WORD nErrCode;    // the DOS error when OpenFile fails: 2 file, 3 path not found, 4 too many open, 5 denied
    WORD Reserved1;
    WORD Reserved2;
    char szPathName[OFS_MAXPATHNAME];  // the full DOS path, upper case ("C:\TITLE\SHOW.LST")
};
static_assert(sizeof(OFSTRUCT) == 136, "OFSTRUCT keeps its documented layout");
using LPOFSTRUCT = OFSTRUCT*;

// A handle for reading the file, or HFILE_ERROR with ofs->nErrCode set.
HFILE OpenFile(LPCSTR name, OFSTRUCT* ofs, UINT style);
// Opens name (no search) for reading; mode must ask for reading only.
HFILE _lopen(LPCSTR name, int mode);
// Bytes read (fewer at the end of the file), or (UINT)HFILE_ERROR.
UINT _lread(HFILE file, LPVOID buffer, UINT count);
// The same with a 32-bit count, for blocks above 64 KB; HFILE_ERROR on failure.
LONG _hread(HFILE file, LPVOID buffer, LONG count);
// Moves to offset from the start (origin 0), the current position (1) or the end (2); answers
// the new position, or HFILE_ERROR when it would lie before the start. Past the end is allowed.
LONG _llseek(HFILE file, LONG offset, int origin);
// 0, or HFILE_ERROR for a handle that is not open.
HFILE _lclose(HFILE file);
// Copies the Windows folder ("C:\WINDOWS"; a backslash at the end only for a root) and answers
// its length. When it does not fit in size bytes with its terminator, answers the size needed
// (length + 1) and leaves an empty string. 0 when the machine has no Windows folder.
UINT GetWindowsDirectory(LPSTR buffer, UINT size);
