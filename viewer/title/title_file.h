// title_file.h: a title on the machine's disks: the folder holding the title file TITLE.KVT and
// the baggage folder BAGGAGE beside it, whose files the title's elements are ("title+element").
// Everything is read through KERNEL's DOS files, so a title never reaches outside the mapped
// folders.
// Invariants: an OpenedTitle's paths are full upper-case DOS paths, as OpenFile reports them.
#pragma once

#include <string>
#include <string_view>

#include "viewer/title/title.h"
#include "viewer/title/title_parser.h"

namespace viewer {

constexpr std::string_view TITLE_FILE_NAME = "TITLE.KVT";
constexpr std::string_view BAGGAGE_FOLDER_NAME = "BAGGAGE";

struct OpenedTitle {
    Title title;
    std::string path;    // the title file, "C:\STARVALE\TITLE.KVT": what qchPath stands for
    std::string folder;  // "C:\STARVALE"
};

// Reads and parses the title file of the title folder `dosFolder` ("C:\STARVALE").
bool ReadTitle(std::string_view dosFolder, OpenedTitle& out, TextFileError& error);

// Whether `name` names this title: its full path, or the title file's name alone.
bool NamesTitle(const OpenedTitle& title, std::string_view name);

// The DOS path of the baggage file `element`, or empty when `element` is not a plain file name
// (a folder, a drive or a parent reference would leave the baggage folder).
std::string BaggagePath(const OpenedTitle& title, std::string_view element);

}  // namespace viewer
