// show_list.cpp: loading a show list and handing out its lines. The text is split where it is:
// each line's end becomes a zero as the line is taken, so the reader never looks past the
// terminating zero LoadListText puts after the text.
#include "korivan/shows/show_list.h"

#include <cstdio>
#include <cstring>

#include "korivan/host/library_state.h"
#include "korivan/panels/panel_record.h"
#include "korivan/video/video_availability.h"
#include "platform/api/kernel_diagnostics.h"
#include "platform/api/kernel_files.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/mmsystem_mmio.h"
#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// A list that cannot be read is reported under its name (a file the platform could not open
// has been reported there already, with its reason).
HGLOBAL NewTextBlock(LPCSTR name, LONG size) {
    if (size < 0 || size > SHOW_LIST_MAX_BYTES) {
        ReportRefusal(name, size < 0 ? "the list cannot be read" : "the list is longer than 65535 bytes");
        return 0;
    }
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(size) + 1);
    if (block == 0) ReportRefusal(name, "not enough memory for the list");
    return block;
}

HGLOBAL LoadTitleElement(LPCSTR titleFile, LPCSTR listName) {
    char compound[TEXT_SIZE];
    if (std::snprintf(compound, sizeof compound, "%s+%s", titleFile, listName) >= static_cast<int>(sizeof compound)) {
        ReportRefusal(listName, "the title's name and the list's are too long together");
        return 0;
    }
    HMMIO file = mmioOpen(compound, nullptr, MMIO_READ);
    if (file == 0) return 0;
    LONG size = mmioSeek(file, 0, SEEK_END);
    HGLOBAL block = NewTextBlock(compound, size);
    auto* text = static_cast<char*>(GlobalLock(block));
    if (text != nullptr) {
        mmioSeek(file, 0, SEEK_SET);
        if (mmioRead(file, text, size) != size) text[0] = '\0';
        GlobalUnlock(block);
    }
    mmioClose(file, 0);
    return block;
}

HGLOBAL LoadListFile(LPCSTR listName) {
    OFSTRUCT found{};
    HFILE file = OpenFile(listName, &found, OF_READ);
    if (file == HFILE_ERROR) {
        ReportRefusal(listName, DescribeDosError(found.nErrCode));
        return 0;
    }
    LONG size = _llseek(file, 0, SEEK_END);
    if (size == 0) ReportRefusal(found.szPathName, "the list is empty");
    HGLOBAL block = size != 0 ? NewTextBlock(found.szPathName, size) : 0;
    auto* text = static_cast<char*>(GlobalLock(block));
    if (text != nullptr) {
        _llseek(file, 0, SEEK_SET);
        LONG read = _hread(file, text, size);
        text[read > 0 ? read : 0] = '\0';
        GlobalUnlock(block);
    }
    _lclose(file);
    return block;
}

void ReleaseList() {
    LibraryState& library = Library();
    if (library.showListText != 0) {
        GlobalUnlock(library.showListText);
        GlobalFree(library.showListText);
    }
    library.showListText = 0;
    library.showListNext = 0;
}

bool LoadList() {
    ReleaseList();
    LibraryState& library = Library();
    HGLOBAL block = LoadListText(library.showListTitle, library.showListName);
    if (block == 0) return false;
    if (GlobalLock(block) == nullptr) {
        GlobalFree(block);
        return false;
    }
    library.showListText = block;
    library.showListGaveEntry = 0;
    return true;
}

// The next line, cut off and upper-cased in place; nullptr at the end of the text.
char* TakeLine() {
    LibraryState& library = Library();
    auto* text = static_cast<char*>(GlobalLock(library.showListText));
    if (text == nullptr) return nullptr;
    GlobalUnlock(library.showListText);  // it stays locked by the list itself
    char* line = text + library.showListNext;
    while (IsLineEnd(*line)) ++line;
    if (*line == '\0') return nullptr;
    char* end = line;
    while (*end != '\0' && !IsLineEnd(*end)) ++end;
    library.showListNext = static_cast<WORD>(end - text + (*end != '\0' ? 1 : 0));
    *end = '\0';
    AnsiUpper(line);
    return line;
}

// A name too long for its field would be cut to another file's name: it is not taken.
bool CopyName(LPSTR field, LPCSTR name) {
    if (field == nullptr || platform::base::BoundedLength(name, TEXT_SIZE) >= TEXT_SIZE) return false;
    platform::base::CopyBounded(field, TEXT_SIZE, name);
    return true;
}

bool FileExists(LPCSTR name) {
    OFSTRUCT found{};
    return OpenFile(name, &found, OF_EXIST) != HFILE_ERROR;
}

WORD ParseEntry(char* line, LPSTR pictureFile, LPSTR videoFile, LPSTR soundFile) {
    while (IsBlank(*line)) ++line;
    char* word = line;
    while (*line != '\0' && !IsBlank(*line)) ++line;
    char* rest = line;
    if (*rest != '\0') *rest++ = '\0';
    while (IsBlank(*rest)) ++rest;
    if (std::strstr(rest, ".WAV") != nullptr) CopyName(soundFile, rest);
    if (std::strstr(word, ".AVI") != nullptr) {
        if (!CopyName(videoFile, word) || VideoCanPlay(GetDesktopWindow()) == 0) return SHOW_ENTRY_SKIP;
        return FileExists(word) ? SHOW_ENTRY_READY : SHOW_ENTRY_SKIP;
    }
    if (std::strstr(word, ".BMP") != nullptr) {
        if (!CopyName(pictureFile, word)) return SHOW_ENTRY_SKIP;
        return FileExists(word) ? SHOW_ENTRY_READY : SHOW_ENTRY_SKIP;
    }
    return SHOW_ENTRY_READY;
}

void Empty(LPSTR field) {
    if (field != nullptr) field[0] = '\0';
}

bool Remember(LPCSTR titleFile, LPCSTR listName, WORD loop) {
    LibraryState& library = Library();
    if (platform::base::BoundedLength(titleFile, SHOW_LIST_NAME_SIZE) >= SHOW_LIST_NAME_SIZE ||
        platform::base::BoundedLength(listName, SHOW_LIST_NAME_SIZE) >= SHOW_LIST_NAME_SIZE)
        return false;
    platform::base::CopyBounded(library.showListTitle, SHOW_LIST_NAME_SIZE, titleFile);
    platform::base::CopyBounded(library.showListName, SHOW_LIST_NAME_SIZE, listName);
    library.showListLoops = loop;
    return true;
}

}  // namespace

HGLOBAL LoadListText(LPCSTR titleFile, LPCSTR listName) {
    if (titleFile == nullptr || listName == nullptr) return 0;
    return titleFile[0] != '\0' ? LoadTitleElement(titleFile, listName) : LoadListFile(listName);
}

WORD ReadShowEntry(LPCSTR titleFile, LPCSTR listName, LPSTR pictureFile, LPSTR videoFile, LPSTR soundFile,
                   WORD loop, WORD reset) {
    LibraryState& library = Library();
    if (reset != 0) {
        ReleaseList();
        return 1;
    }
    if (titleFile != nullptr && listName != nullptr) {
        ReleaseList();
        if (!Remember(titleFile, listName, loop) || !LoadList()) return SHOW_ENTRY_END;
    } else if (library.showListText == 0) {
        return SHOW_ENTRY_END;
    }
    Empty(pictureFile);
    Empty(videoFile);
    Empty(soundFile);
    char* line = TakeLine();
    if (line == nullptr) {
        // A looping list that gave no entry in a whole pass would be read round for ever.
        bool again = library.showListLoops != 0 && library.showListGaveEntry != 0;
        ReleaseList();
        if (!again || !LoadList()) return SHOW_ENTRY_END;
        line = TakeLine();
        if (line == nullptr) {
            ReleaseList();
            return SHOW_ENTRY_END;
        }
    }
    WORD result = ParseEntry(line, pictureFile, videoFile, soundFile);
    if (result == SHOW_ENTRY_READY) library.showListGaveEntry = 1;
    return result;
}
