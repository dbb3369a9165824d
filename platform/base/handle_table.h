// handle_table.h: 16-bit handles for objects a service owns.
// Each table hands out handles from its own range [first, last] in steps of `step`, cycling
// forward so that a freed handle is not reused until the range wraps: a stale handle is then
// simply unknown, and Find answers nullptr for it instead of reaching another object.
// Invariants: 0 is never a handle; a live handle maps to exactly one object.
#pragma once

#include <cassert>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace platform::base {

template <typename T>
class HandleTable {
public:
    HandleTable(std::uint16_t first, std::uint16_t last, std::uint16_t step = 1)
        : m_first(first), m_last(last), m_step(step), m_next(first) {
        assert(first != 0 && first <= last && step != 0);
    }

    // Takes ownership of the object; answers 0 when every handle of the range is in use.
    std::uint16_t Add(std::unique_ptr<T> object) {
        std::uint32_t capacity = (static_cast<std::uint32_t>(m_last) - m_first) / m_step + 1;
        if (m_objects.size() >= capacity) return 0;
        while (m_objects.count(m_next) != 0) Advance();
        std::uint16_t handle = m_next;
        Advance();
        m_objects.emplace(handle, std::move(object));
        return handle;
    }

    T* Find(std::uint16_t handle) const {
        auto it = m_objects.find(handle);
        return it == m_objects.end() ? nullptr : it->second.get();
    }

    // Removes and hands back the object; nullptr for an unknown handle.
    std::unique_ptr<T> Remove(std::uint16_t handle) {
        auto it = m_objects.find(handle);
        if (it == m_objects.end()) return nullptr;
        std::unique_ptr<T> object = std::move(it->second);
        m_objects.erase(it);
        return object;
    }

    std::size_t Size() const { return m_objects.size(); }

    // The first live object, in handle order, that `match` takes; nullptr when none does.
    template <typename F>
    T* FindIf(F&& match) const {
        for (const auto& [handle, object] : m_objects) {
            if (match(*object)) return object.get();
        }
        return nullptr;
    }

    // Visits live objects in handle order, as (handle, object&).
    template <typename F>
    void ForEach(F&& visit) const {
        for (const auto& [handle, object] : m_objects) visit(handle, *object);
    }

private:
    void Advance() {
        std::uint32_t next = static_cast<std::uint32_t>(m_next) + m_step;
        m_next = next > m_last ? m_first : static_cast<std::uint16_t>(next);
    }

    std::uint16_t m_first;
    std::uint16_t m_last;
    std::uint16_t m_step;
    std::uint16_t m_next;
    std::map<std::uint16_t, std::unique_ptr<T>> m_objects;
};

}  // namespace platform::base
