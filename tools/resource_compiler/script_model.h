// script_model.h: what a resource script declares, as the parser hands it to the encoder.
// Invariants: every number is already within the range of the field it fills, names and types
// given as text are upper case, and each declaration keeps its script line for later messages.
// Elsewhere: reading the script (script_parser.h), turning it into bytes (resource_encoder.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// A resource name or type: a number, or a text (upper case).
struct ResourceName {
    bool isNumber = true;
    std::uint16_t number = 0;
    std::string text;

    friend bool operator<(const ResourceName& a, const ResourceName& b) {
        if (a.isNumber != b.isNumber) return a.isNumber;
        return a.isNumber ? a.number < b.number : a.text < b.text;
    }
};

struct ControlDecl {
    int line = 0;
    bool textIsOrdinal = false;
    std::uint16_t textOrdinal = 0;
    std::string text;
    std::uint16_t id = 0;
    std::uint8_t predefinedClass = 0;  // 0x80..0x85, or 0 for a named class
    std::string className;
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogDecl {
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    std::string className;
    bool hasFont = false;
    std::uint16_t pointSize = 0;
    std::string faceName;
    std::vector<ControlDecl> controls;
};

enum class DeclKind { Dialog, RcData, Cursor, File };

struct ResourceDecl {
    int line = 0;
    std::string comment;  // the // lines just above it (Token::comment); the compiler ignores it
    DeclKind kind = DeclKind::RcData;
    ResourceName name;
    std::string customType;           // File: the type's name, upper case ("DATA")
    DialogDecl dialog;                // Dialog
    std::vector<std::uint16_t> words;  // RcData
    std::string path;                 // Cursor and File: as written in the script
};

struct StringDecl {
    int line = 0;
    std::uint16_t id = 0;
    std::string text;
};

struct Script {
    std::vector<ResourceDecl> resources;  // in script order
    std::vector<StringDecl> strings;      // of every STRINGTABLE, in script order
};

}  // namespace rc
