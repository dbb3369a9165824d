// atom_table.cpp: adding, finding, deleting and naming global atoms, and the flat calls.
// A name is an integer atom when it is MAKEINTATOM(n) or "#" and decimal digits, for n in
// 1..0xBFFF (other values are refused); integer atoms are never stored, counted or deleted.
// Any other name is a string atom, matched without regard to case by the ANSI rule
// (platform/base/upper_case.h). Refused, answering 0 and logged: a null or empty name, one longer
// than 255.
#include "platform/kernel/atom_table.h"

#include <string_view>

#include "platform/api/kernel_atoms.h"
#include "platform/base/bounded_copy.h"
#include "platform/base/upper_case.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"

namespace platform::kernel {

namespace {

constexpr ATOM FIRST_STRING_ATOM = 0xC000;
constexpr ATOM LAST_STRING_ATOM = 0xFFFF;

enum class NameKind { Integer, String, Refused };

struct ParsedName {
    NameKind kind = NameKind::Refused;
    ATOM integer = 0;
    std::string_view text;
};

bool IsIntegerAtom(std::uint32_t value) { return value >= 1 && value < MAXINTATOM; }

ParsedName ParseName(const char* call, LPCSTR name) {
    ParsedName parsed;
    if (IS_INTRESOURCE(name)) {
        auto value = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
        if (IsIntegerAtom(value)) {
            parsed.kind = NameKind::Integer;
            parsed.integer = value;
        } else {
            Sys().Log().Error(std::string(call) + (value == 0 ? ": null name" : ": integer atom out of range"));
        }
        return parsed;
    }
    // One character past the limit is enough to know a name is too long, without reading on.
    std::size_t length = base::BoundedLength(name, AtomTable::MAX_NAME_LENGTH + 1);
    if (length == 0 || length > AtomTable::MAX_NAME_LENGTH) {
        Sys().Log().Error(std::string(call) + (length == 0 ? ": empty name" : ": name longer than 255 characters"));
        return parsed;
    }
    std::string_view text(name, length);
    if (text.size() > 1 && text[0] == '#' && text.find_first_not_of("0123456789", 1) == std::string_view::npos) {
        std::uint32_t value = 0;
        for (char c : text.substr(1)) {
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
            if (value >= MAXINTATOM) break;  // out of range already; stop before it could wrap
        }
        if (!IsIntegerAtom(value)) {
            Sys().Log().Error(std::string(call) + ": integer atom out of range");
            return parsed;
        }
        parsed.kind = NameKind::Integer;
        parsed.integer = static_cast<ATOM>(value);
        return parsed;
    }
    parsed.kind = NameKind::String;
    parsed.text = text;
    return parsed;
}

}  // namespace

AtomTable::AtomTable() : m_atoms(FIRST_STRING_ATOM, LAST_STRING_ATOM) {}

ATOM AtomTable::Add(LPCSTR name) {
    ParsedName parsed = ParseName("GlobalAddAtom", name);
    if (parsed.kind != NameKind::String) return parsed.integer;
    std::string key = base::ToUpperAnsi(parsed.text);
    auto found = m_byUpperName.find(key);
    if (found != m_byUpperName.end()) {
        ++m_atoms.Find(found->second)->references;
        return found->second;
    }
    auto entry = std::make_unique<Entry>();
    entry->name = std::string(parsed.text);
    entry->references = 1;
    ATOM atom = m_atoms.Add(std::move(entry));
    if (atom == 0) {
        Sys().Log().Error("GlobalAddAtom: the atom table is full");
        return 0;
    }
    m_byUpperName.emplace(std::move(key), atom);
    return atom;
}

ATOM AtomTable::Find(LPCSTR name) const {
    ParsedName parsed = ParseName("GlobalFindAtom", name);
    if (parsed.kind != NameKind::String) return parsed.integer;
    auto found = m_byUpperName.find(base::ToUpperAnsi(parsed.text));
    return found == m_byUpperName.end() ? 0 : found->second;
}

ATOM AtomTable::Delete(ATOM atom) {
    if (atom < FIRST_STRING_ATOM) return 0;  // integer atoms (and 0) hold nothing to delete
    Entry* entry = m_atoms.Find(atom);
    if (entry == nullptr) {
        Sys().Log().Error("GlobalDeleteAtom: unknown atom " + std::to_string(atom));
        return atom;
    }
    if (--entry->references == 0) {
        m_byUpperName.erase(base::ToUpperAnsi(entry->name));
        m_atoms.Remove(atom);
    }
    return 0;
}

UINT AtomTable::GetName(ATOM atom, LPSTR buffer, int size) const {
    if (buffer == nullptr || size <= 0) {
        Sys().Log().Error("GlobalGetAtomName: no buffer");
        return 0;
    }
    std::string name;
    if (IsIntegerAtom(atom)) {
        name = "#" + std::to_string(atom);
    } else if (const Entry* entry = m_atoms.Find(atom); entry != nullptr) {
        name = entry->name;
    } else {
        if (atom != 0) Sys().Log().Error("GlobalGetAtomName: unknown atom " + std::to_string(atom));
        buffer[0] = '\0';
        return 0;
    }
    base::CopyBounded(buffer, static_cast<std::size_t>(size), name);
    return static_cast<UINT>(base::BoundedLength(buffer, static_cast<std::size_t>(size)));
}

std::uint32_t AtomTable::References(ATOM atom) const {
    const Entry* entry = m_atoms.Find(atom);
    return entry == nullptr ? 0 : entry->references;
}

bool AtomTable::CheckInvariants() const {
    if (m_byUpperName.size() != m_atoms.Size()) return false;
    bool ok = true;
    m_atoms.ForEach([&](std::uint16_t atom, const Entry& entry) {
        if (atom < FIRST_STRING_ATOM || entry.references == 0) ok = false;
        if (entry.name.empty() || entry.name.size() > MAX_NAME_LENGTH) ok = false;
        auto found = m_byUpperName.find(base::ToUpperAnsi(entry.name));
        if (found == m_byUpperName.end() || found->second != atom) ok = false;
    });
    return ok;
}

}  // namespace platform::kernel

// ---- The flat calls -------------------------------------------------------------------------

using platform::kernel::Kernel;

ATOM GlobalAddAtom(LPCSTR name) { return Kernel().Atoms().Add(name); }

ATOM GlobalFindAtom(LPCSTR name) { return Kernel().Atoms().Find(name); }

ATOM GlobalDeleteAtom(ATOM atom) { return Kernel().Atoms().Delete(atom); }

UINT GlobalGetAtomName(ATOM atom, LPSTR buffer, int size) { return Kernel().Atoms().GetName(atom, buffer, size); }
