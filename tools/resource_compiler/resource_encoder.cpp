// resource_encoder.cpp: the byte writers, one a resource kind, each appending little-endian
// fields in the order the format headers give them.
#include "tools/resource_compiler/resource_encoder.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string_view>

#include "platform/kernel/dialog_template_format.h"
#include "platform/kernel/module_image.h"
#include "platform/kernel/string_table_format.h"
#include "platform/user/cursor_format.h"
#include "tools/resource_compiler/cursor_file.h"

namespace rc {

namespace {

using Problem = std::optional<Diagnostic>;
using Bytes = std::vector<std::uint8_t>;

// Far above any picture of a 640 x 480 title; a larger file is a wrong path, not a resource.
constexpr std::uintmax_t MAX_FILE_BYTES = 16u * 1024 * 1024;

void PutU8(Bytes& out, std::uint8_t value) { out.push_back(value); }
void PutU16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void PutU32(Bytes& out, std::uint32_t value) {
    PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(value >> 16));
}
void PutI16(Bytes& out, std::int16_t value) { PutU16(out, static_cast<std::uint16_t>(value)); }
void PutCString(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

ResourceName Numbered(std::uint16_t number) {
    ResourceName name;
    name.number = number;
    return name;
}

std::string Describe(const std::string& type, const ResourceName& name) {
    return type + " " + (name.isNumber ? std::to_string(name.number) : name.text);
}

// A zero byte would end the string early in the template, so the text would change unseen.
Problem CheckTemplateString(int line, const char* what, std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return Diagnostic{line, std::string(what) + " contains a zero byte"};
    return std::nullopt;
}

Problem EncodeDialog(const ResourceDecl& decl, Bytes& out) {
    const DialogDecl& dialog = decl.dialog;
    if (Problem problem = CheckTemplateString(decl.line, "the caption", dialog.caption)) return problem;
    if (Problem problem = CheckTemplateString(decl.line, "the class name", dialog.className)) return problem;
    if (Problem problem = CheckTemplateString(decl.line, "the face name", dialog.faceName)) return problem;
    PutU32(out, dialog.style);
    PutU8(out, static_cast<std::uint8_t>(dialog.controls.size()));
    PutI16(out, dialog.x);
    PutI16(out, dialog.y);
    PutI16(out, dialog.cx);
    PutI16(out, dialog.cy);
    PutU8(out, 0);  // no menu
    PutCString(out, dialog.className);
    PutCString(out, dialog.caption);
    if (dialog.hasFont) {
        PutU16(out, dialog.pointSize);
        PutCString(out, dialog.faceName);
    }
    for (const ControlDecl& control : dialog.controls) {
        PutI16(out, control.x);
        PutI16(out, control.y);
        PutI16(out, control.cx);
        PutI16(out, control.cy);
        PutU16(out, control.id);
        PutU32(out, control.style);
        if (control.predefinedClass != 0) {
            PutU8(out, control.predefinedClass);
        } else {
            if (Problem problem = CheckTemplateString(control.line, "the class name", control.className)) return problem;
            // A first byte with the top bit set would be read as a predefined class.
            if ((static_cast<std::uint8_t>(control.className[0]) & platform::kernel::DLGT_PREDEFINED_FLAG) != 0) {
                return Diagnostic{control.line, "a class name must not begin with a byte of 0x80 or more"};
            }
            PutCString(out, control.className);
        }
        if (control.textIsOrdinal) {
            PutU8(out, platform::kernel::DLGT_ORDINAL);
            PutU16(out, control.textOrdinal);
        } else {
            if (Problem problem = CheckTemplateString(control.line, "the control's text", control.text)) return problem;
            if (!control.text.empty() && static_cast<std::uint8_t>(control.text[0]) == platform::kernel::DLGT_ORDINAL) {
                return Diagnostic{control.line, "a control's text must not begin with the byte 0xFF"};
            }
            PutCString(out, control.text);
        }
        PutU8(out, 0);  // no creation data
    }
    return std::nullopt;
}

using Folders = std::vector<std::filesystem::path>;

Problem ReadFile(int line, const Folders& folders, const std::string& written, Bytes& out,
                 std::vector<std::filesystem::path>& inputs) {
    std::string portable = written;
    for (char& ch : portable) {
        if (ch == '\\') ch = '/';  // scripts may be written with DOS separators
    }
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::error_code error;
    bool found = false;
    for (const std::filesystem::path& folder : folders) {
        path = folder / portable;
        size = std::filesystem::file_size(path, error);
        if (!error && std::filesystem::is_regular_file(path, error)) {
            found = true;
            break;
        }
    }
    if (!found) return Diagnostic{line, "cannot read file '" + written + "'"};
    if (size > MAX_FILE_BYTES) return Diagnostic{line, "file '" + written + "' is larger than 16 MiB"};
    std::ifstream stream(path, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (!stream.good() && !stream.eof()) return Diagnostic{line, "cannot read file '" + written + "'"};
    inputs.push_back(path);
    return std::nullopt;
}

// A named cursor becomes its image (numbered in script order) and a one-entry directory.
Problem EncodeCursor(const ResourceDecl& decl, const Folders& folders, std::uint16_t imageId, CompiledScript& out) {
    Bytes file;
    if (Problem problem = ReadFile(decl.line, folders, decl.path, file, out.inputs)) return problem;
    CursorFileImage image;
    if (const char* problem = ReadCursorFile(file, image)) {
        return Diagnostic{decl.line, "cursor file '" + decl.path + "': " + problem};
    }
    CompiledResource cursor;
    cursor.type = Numbered(platform::kernel::RESOURCE_TYPE_CURSOR);
    cursor.name = Numbered(imageId);
    cursor.what = "cursor image " + std::to_string(imageId) + " of " + Describe("CURSOR", decl.name);
    PutU16(cursor.bytes, image.hotSpotX);
    PutU16(cursor.bytes, image.hotSpotY);
    cursor.bytes.insert(cursor.bytes.end(), image.bitmap.begin(), image.bitmap.end());

    CompiledResource group;
    group.type = Numbered(platform::kernel::RESOURCE_TYPE_GROUP_CURSOR);
    group.name = decl.name;
    group.what = Describe("CURSOR", decl.name);
    PutU16(group.bytes, 0);
    PutU16(group.bytes, platform::user::CURSOR_DIRECTORY_TYPE);
    PutU16(group.bytes, 1);
    PutU16(group.bytes, platform::user::CURSOR_SIZE);  // width
    PutU16(group.bytes, platform::user::CURSOR_SIZE);  // height of the picture, not of both masks
    PutU16(group.bytes, 1);                            // planes
    PutU16(group.bytes, 1);                            // bits per pixel
    PutU32(group.bytes, static_cast<std::uint32_t>(cursor.bytes.size()));
    PutU16(group.bytes, imageId);

    out.resources.push_back(std::move(cursor));
    out.resources.push_back(std::move(group));
    return std::nullopt;
}

void EncodeStrings(const std::vector<StringDecl>& strings, CompiledScript& out) {
    std::map<std::uint16_t, std::map<unsigned, const std::string*>> blocks;
    for (const StringDecl& entry : strings) {
        blocks[platform::kernel::StringBlockId(entry.id)][platform::kernel::StringBlockIndex(entry.id)] = &entry.text;
    }
    for (const auto& [blockId, texts] : blocks) {
        CompiledResource block;
        block.type = Numbered(platform::kernel::RESOURCE_TYPE_STRING);
        block.name = Numbered(blockId);
        block.what = "strings " + std::to_string((blockId - 1) * platform::kernel::STRINGS_PER_BLOCK) + ".." +
                     std::to_string(blockId * platform::kernel::STRINGS_PER_BLOCK - 1);
        for (unsigned index = 0; index < platform::kernel::STRINGS_PER_BLOCK; ++index) {
            auto it = texts.find(index);
            const std::string empty;
            const std::string& text = it == texts.end() ? empty : *it->second;
            PutU8(block.bytes, static_cast<std::uint8_t>(text.size()));
            block.bytes.insert(block.bytes.end(), text.begin(), text.end());
        }
        out.resources.push_back(std::move(block));
    }
}

}  // namespace

std::optional<Diagnostic> EncodeScript(const Script& script, const Folders& searchFolders, CompiledScript& out) {
    out = CompiledScript{};
    std::uint16_t nextCursorImage = 1;
    for (const ResourceDecl& decl : script.resources) {
        CompiledResource resource;
        resource.name = decl.name;
        switch (decl.kind) {
            case DeclKind::Dialog:
                resource.type = Numbered(platform::kernel::RESOURCE_TYPE_DIALOG);
                resource.what = Describe("DIALOG", decl.name);
                if (Problem problem = EncodeDialog(decl, resource.bytes)) return problem;
                break;
            case DeclKind::RcData:
                resource.type = Numbered(platform::kernel::RESOURCE_TYPE_RCDATA);
                resource.what = Describe("RCDATA", decl.name);
                for (std::uint16_t word : decl.words) PutU16(resource.bytes, word);
                break;
            case DeclKind::File:
                resource.type.isNumber = false;
                resource.type.text = decl.customType;
                resource.what = Describe(decl.customType, decl.name) + " from " + decl.path;
                if (Problem problem = ReadFile(decl.line, searchFolders, decl.path, resource.bytes, out.inputs)) {
                    return problem;
                }
                break;
            case DeclKind::Cursor:
                if (Problem problem = EncodeCursor(decl, searchFolders, nextCursorImage++, out)) return problem;
                continue;
        }
        out.resources.push_back(std::move(resource));
    }
    EncodeStrings(script.strings, out);
    return std::nullopt;
}

}  // namespace rc
