// cursors.cpp: the cursor table and the flat cursor calls (LoadCursor, DestroyCursor).
// A module cursor is found through its RT_GROUP_CURSOR directory, whose chosen entry names the
// RT_CURSOR image; the image is decoded once and copied into the table.
#include "platform/user/cursors.h"

#include <memory>
#include <string>

#include "platform/api/user_cursors.h"
#include "platform/base/handle_ranges.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/module_image.h"
#include "platform/kernel/module_table.h"
#include "platform/kernel/resources.h"
#include "platform/user/cursor_resource.h"
#include "platform/user/system_cursors.h"

namespace platform::user {

CursorPixel PixelAt(const CursorImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= CURSOR_SIZE || y >= CURSOR_SIZE) return CursorPixel::Transparent;
    const int byte = y * static_cast<int>(CURSOR_ROW_BYTES) + x / 8;
    const int bit = 0x80 >> (x % 8);
    const bool keep = (image.masks.andMask[byte] & bit) != 0;
    const bool flip = (image.masks.xorMask[byte] & bit) != 0;
    if (keep) return flip ? CursorPixel::Inverted : CursorPixel::Transparent;
    return flip ? CursorPixel::White : CursorPixel::Black;
}

CursorTable::CursorTable()
    : m_cursors(base::CURSOR_HANDLES.first, base::CURSOR_HANDLES.last, base::CURSOR_HANDLES.step) {
    auto arrow = std::make_unique<Cursor>();
    arrow->image = MakeArrowCursor();
    arrow->shared = true;
    m_arrow = m_cursors.Add(std::move(arrow));
    auto wait = std::make_unique<Cursor>();
    wait->image = MakeWaitCursor();
    wait->shared = true;
    m_wait = m_cursors.Add(std::move(wait));
}

CursorTable::~CursorTable() = default;

HCURSOR CursorTable::System(WORD id) const {
    if (id == SYSTEM_CURSOR_ARROW) return m_arrow;
    if (id == SYSTEM_CURSOR_WAIT) return m_wait;
    return 0;
}

HCURSOR CursorTable::LoadFromModule(HINSTANCE module, LPCSTR name) {
    const kernel::Module* record = kernel::Kernel().Modules().Find(module);
    if (record == nullptr) {
        Sys().Log().Error("LoadCursor: unknown module " + std::to_string(module));
        return 0;
    }
    kernel::ResourceKey nameKey;
    if (!kernel::ReadResourceKey(name, nameKey)) {
        Sys().Log().Error("LoadCursor: no usable cursor name given");
        return 0;
    }
    const std::string what = "cursor " + kernel::DescribeResourceKey(nameKey) + " of " + record->name;
    kernel::ResourceKey groupType;
    groupType.isNumber = true;
    groupType.number = kernel::RESOURCE_TYPE_GROUP_CURSOR;
    std::size_t index = 0;
    const kernel::ModuleResource* group = kernel::FindModuleResource(*record, nameKey, groupType, &index);
    if (group == nullptr) {
        Sys().Log().Error("LoadCursor: no " + what);
        return 0;
    }
    const auto source = std::make_pair(record->serial, index);
    if (auto it = m_loaded.find(source); it != m_loaded.end()) {
        ++m_cursors.Find(it->second)->loads;
        return it->second;
    }

    WORD imageId = 0;
    if (const char* problem = PickCursorImage(group->bytes, group->size, imageId); problem != nullptr) {
        Sys().Log().Error("LoadCursor: " + what + ": " + problem);
        return 0;
    }
    kernel::ResourceKey imageName;
    imageName.isNumber = true;
    imageName.number = imageId;
    kernel::ResourceKey imageType;
    imageType.isNumber = true;
    imageType.number = kernel::RESOURCE_TYPE_CURSOR;
    const kernel::ModuleResource* image = kernel::FindModuleResource(*record, imageName, imageType);
    if (image == nullptr) {
        Sys().Log().Error("LoadCursor: " + what + ": its image " + std::to_string(imageId) + " is missing");
        return 0;
    }
    auto cursor = std::make_unique<Cursor>();
    if (const char* problem = DecodeCursorImage(image->bytes, image->size, cursor->image); problem != nullptr) {
        Sys().Log().Error("LoadCursor: " + what + ": " + problem);
        return 0;
    }
    cursor->loads = 1;
    cursor->source = source;
    HCURSOR handle = m_cursors.Add(std::move(cursor));
    if (handle == 0) {
        Sys().Log().Error("LoadCursor: no cursor handle is free for " + what);
        return 0;
    }
    m_loaded.emplace(source, handle);
    return handle;
}

CursorTable::Destroyed CursorTable::Destroy(HCURSOR cursor) {
    Cursor* record = m_cursors.Find(cursor);
    if (record == nullptr) return Destroyed::Unknown;
    if (record->shared) return Destroyed::Shared;
    if (--record->loads == 0) {
        m_loaded.erase(record->source);
        m_cursors.Remove(cursor);
    }
    return Destroyed::Done;
}

const CursorImage* CursorTable::Find(HCURSOR cursor) const {
    const Cursor* record = m_cursors.Find(cursor);
    return record == nullptr ? nullptr : &record->image;
}

const CursorImage* FindCursor(HCURSOR cursor) { return Sys().Cursors().Find(cursor); }

}  // namespace platform::user

// ---- Flat API -------------------------------------------------------------------------------

using platform::Sys;

HCURSOR LoadCursor(HINSTANCE module, LPCSTR name) {
    if (module != 0) return Sys().Cursors().LoadFromModule(module, name);
    HCURSOR cursor = 0;
    if (IS_INTRESOURCE(name)) {
        cursor = Sys().Cursors().System(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name)));
    }
    if (cursor == 0) Sys().Log().Error("LoadCursor: no such system cursor");
    return cursor;
}

BOOL DestroyCursor(HCURSOR cursor) {
    switch (Sys().Cursors().Destroy(cursor)) {
        case platform::user::CursorTable::Destroyed::Done:
            return TRUE;
        case platform::user::CursorTable::Destroyed::Shared:
            Sys().Log().Error("DestroyCursor: system cursor " + std::to_string(cursor) + " is shared and stays");
            return FALSE;
        case platform::user::CursorTable::Destroyed::Unknown:
            break;
    }
    Sys().Log().Error("DestroyCursor: unknown cursor " + std::to_string(cursor));
    return FALSE;
}
