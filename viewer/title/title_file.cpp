// title_file.cpp: reading the title file with OpenFile and _hread, and naming baggage files.
#include "viewer/title/title_file.h"

#include <string>

#include "platform/api/kernel_files.h"

namespace viewer {

namespace {

// Turns '/' into '\\' so that the code below has one separator to look for; case is kept, since
// SameName ignores it.
std::string Normalised(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '/') c = '\\';
    }
    return out;
}

// Reads the whole open file into text; false when it is too large or a read fails.
bool ReadWhole(HFILE file, std::string& text, std::string& why) {
    // Seeking to the end yields the size; without the seek back to 0, _hread would start at the
    // end and get nothing.
    LONG size = _llseek(file, 0, 2);
    if (size < 0 || _llseek(file, 0, 0) != 0) {
        why = "cannot read the title file";
        return false;
    }
    if (static_cast<std::size_t>(size) > MAX_TITLE_FILE) {
        why = "the title file is larger than " + std::to_string(MAX_TITLE_FILE) + " bytes";
        return false;
    }
    text.resize(static_cast<std::size_t>(size));
    // A short read counts as a failure, while an empty file skips the read and gives an empty
    // text.
    if (size > 0 && _hread(file, text.data(), size) != size) {
        why = "cannot read the title file";
        return false;
    }
    return true;
}

}  // namespace

bool ReadTitle(std::string_view dosFolder, OpenedTitle& out, TextFileError& error) {
    std::string name = Normalised(dosFolder);
    // "C:\STARVALE" and "C:\STARVALE\" both lead to "C:\STARVALE\TITLE.KVT"; an empty folder
    // leaves the bare file name.
    if (!name.empty() && name.back() != '\\') name += '\\';
    name += TITLE_FILE_NAME;

    OFSTRUCT ofs{};
    HFILE file = OpenFile(name.c_str(), &ofs, OF_READ);
    if (file == HFILE_ERROR) {
        error = TextFileError{name, 0, "cannot open the title file (DOS error " + std::to_string(ofs.nErrCode) + ")"};
        return false;
    }
    std::string text;
    std::string why;
    bool read = ReadWhole(file, text, why);
    // Closed before the result is looked at, so the handle is released on either outcome.
    _lclose(file);
    std::string path = ofs.szPathName;
    if (!read) {
        error = TextFileError{path, 0, why};
        return false;
    }

    // Filled locally and moved to out at the end, so a failed parse leaves the caller's earlier
    // title as it was.
    OpenedTitle opened;
    if (!ParseTitle(text, path, opened.title, error)) return false;
    opened.path = path;
    // "C:\TITLE.KVT" gives "C:", without a backslash; BaggagePath puts one after the folder.
    opened.folder = path.substr(0, path.rfind('\\'));
    out = std::move(opened);
    return true;
}

bool NamesTitle(const OpenedTitle& title, std::string_view name) {
    std::string wanted = Normalised(name);
    if (SameName(wanted, title.path)) return true;
    // In a path without a backslash npos + 1 wraps to 0, and the whole path is compared.
    return SameName(wanted, std::string_view(title.path).substr(title.path.rfind('\\') + 1));
}

std::string BaggagePath(const OpenedTitle& title, std::string_view element) {
    if (element.empty() || element == "." || element == ".." ||
        element.find_first_of("\\/:") != std::string_view::npos)
        return {};
    return title.folder + "\\" + std::string(BAGGAGE_FOLDER_NAME) + "\\" + std::string(element);
}

}  // namespace viewer
