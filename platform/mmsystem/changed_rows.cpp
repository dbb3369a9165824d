// changed_rows.cpp: a copy of the last frame's rows, compared and replaced row by row.
#include "platform/mmsystem/changed_rows.h"

#include <cstring>

namespace platform::mmsystem {

void ChangedRows::Begin(const RowsLayout& layout, std::size_t rowBytes) {
    if (m_layout == layout && m_rowBytes == rowBytes) return;
    m_layout = layout;
    m_rowBytes = rowBytes;
    m_rows.assign(rowBytes * layout.height, 0);
    m_seen.assign(layout.height, false);
}

bool ChangedRows::Changed(std::uint32_t y, const std::uint8_t* row) {
    std::uint8_t* last = m_rows.data() + static_cast<std::size_t>(y) * m_rowBytes;
    if (m_seen[y] && std::memcmp(last, row, m_rowBytes) == 0) return false;
    std::memcpy(last, row, m_rowBytes);
    m_seen[y] = true;
    return true;
}

}  // namespace platform::mmsystem
