// kernel_diagnostics.h: how a program on this machine says why it refused what a user or a title
// asked of it. Not a Windows 3.1 call: the machine's own service, the one way the library writes
// to the event log (the platform's layers write there directly, the viewer through the same log).
// A refusal is one "error" event whose text is "SUBJECT: REASON", the subject naming the file or
// the call ("C:\PICS\MAP.GIF", "KRVCREATEPANEL"), the reason saying plainly what was wrong.
#pragma once

#include "platform/api/win_types.h"

// Writes the refusal; a null subject or reason is written as "?".
void ReportRefusal(LPCSTR subject, LPCSTR reason);

// The plain words for OpenFile's DOS error (OFSTRUCT.nErrCode): "no such file", "no such
// folder", "too many files are open", "access is denied"; any other code "it cannot be opened".
LPCSTR DescribeDosError(WORD dosError);
