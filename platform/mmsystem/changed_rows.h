// changed_rows.h: which rows of a video frame differ from the same rows of the frame converted
// before it, so that a painter converts again only those: from one frame to the next most of a
// video's picture stays as it was, and comparing a row costs a fraction of converting it.
// Invariants: a row counts as unchanged only when its bytes equal those last seen for it under the
// same layout; a new layout makes every row changed.
// Elsewhere: the painter that keeps the converted rows (frame_painter.h).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/mmsystem/video_decoder.h"

namespace platform::mmsystem {

// Everything besides a row's bytes that its conversion depends on.
struct RowsLayout {
    FrameFormat format = FrameFormat::Indexed8;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int zoom = 1;
    int bits = 8;                // of the converted pixels
    std::uint64_t table = 0;     // which colour table converted them, when one does
    friend bool operator==(const RowsLayout&, const RowsLayout&) = default;
};

class ChangedRows {
public:
    // Starts a frame of `layout`, whose rows are `rowBytes` long.
    void Begin(const RowsLayout& layout, std::size_t rowBytes);
    // Whether row y differs from row y of the frame before; it is remembered either way.
    bool Changed(std::uint32_t y, const std::uint8_t* row);
    // Forgets the rows seen: after frames converted without comparing, every row counts as changed.
    void Forget() { m_layout.reset(); }

private:
    std::optional<RowsLayout> m_layout;
    std::size_t m_rowBytes = 0;
    std::vector<std::uint8_t> m_rows;  // the rows last seen
    std::vector<bool> m_seen;          // row y of m_rows holds a row seen under m_layout
};

}  // namespace platform::mmsystem
