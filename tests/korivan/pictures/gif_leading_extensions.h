// gif_leading_extensions.h: a GIF file with the extension blocks between its global colour table
// and its first image taken out. The reader refuses such blocks there; the cross-check and the
// benchmark compare it with giflib on corpus files made readable this way.
#pragma once

#include <cstddef>
#include <string>

namespace picture_test {

// A file too short for a screen descriptor is answered as it is.
inline std::string WithoutLeadingExtensions(const std::string& file) {
    if (file.size() < 13) return file;
    std::size_t at = 13;
    if ((file[10] & 0x80) != 0) at += 3u << ((file[10] & 7) + 1);
    std::size_t keep = at;
    while (at + 1 < file.size() && file[at] == '!') {
        at += 2;
        while (at < file.size() && file[at] != 0) at += 1 + static_cast<unsigned char>(file[at]);
        ++at;
    }
    return file.substr(0, keep) + (at < file.size() ? file.substr(at) : std::string());
}

inline bool HasLeadingExtension(const std::string& file) { return WithoutLeadingExtensions(file).size() != file.size(); }

}  // namespace picture_test
