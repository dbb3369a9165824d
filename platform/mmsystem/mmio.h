// mmio.h: the machine's multimedia files: finding a file by name (plain DOS names through
// OpenFile's search rules, compound names "title+element" through the resolver the host installs)
// and the table of files open through mmioOpen. Every file is opened through KERNEL's DOS file
// calls, so a title never reaches outside the machine's mapped folders.
// Invariants: each HMMIO owns exactly one open DOS file; every file still open when the machine
// shuts down is closed. A name holding '+' is never opened as a plain file: DOS names cannot hold
// '+', so without a resolver (or when it answers none) such a name is simply not found.
// Elsewhere: the flat calls (mmio_api.cpp), whole-file reads for media (media_reader.h).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/api/mmsystem_mmio.h"
#include "platform/base/handle_table.h"

namespace platform::mmsystem {

// Answers the DOS path of the baggage file that holds `element` of `title`, or empty for none.
using CompoundNameResolver = std::function<std::string(std::string_view title, std::string_view element)>;

// Installs the current machine's resolver (the viewer does this when it opens a title); an empty
// function removes it.
void SetCompoundNameResolver(CompoundNameResolver resolver);

// A file found and opened for reading, or why not (an MMIOERR_* code).
struct OpenedDosFile {
    HFILE file = HFILE_ERROR;
    std::string dosPath;  // as OpenFile reports it
    UINT error = 0;
};

class MmioFiles {
public:
    MmioFiles();
    ~MmioFiles();
    MmioFiles(const MmioFiles&) = delete;
    MmioFiles& operator=(const MmioFiles&) = delete;

    void SetResolver(CompoundNameResolver resolver) { m_resolver = std::move(resolver); }

    // Finds and opens a name for reading. Refusals are logged under the caller's name; a file that
    // is simply missing is not.
    OpenedDosFile OpenDosFile(std::string_view caller, std::string_view name);

    // Takes an open DOS file into the table: its HMMIO, or 0 when the table is full (the file is
    // then closed).
    HMMIO Add(HFILE file, std::string dosPath);
    // The DOS file behind a handle, or HFILE_ERROR for an unknown one.
    HFILE Find(HMMIO handle) const;
    bool Close(HMMIO handle);
    std::size_t OpenCount() const { return m_open.Size(); }

    void CheckInvariants() const;

private:
    struct OpenMmio {
        HFILE file;
        std::string dosPath;
    };

    CompoundNameResolver m_resolver;
    base::HandleTable<OpenMmio> m_open;
};

// How many files the current machine has open through mmioOpen.
std::size_t OpenMmioCount();

}  // namespace platform::mmsystem
