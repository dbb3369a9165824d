// video1_encoder.cpp: a block is gathered in the order its mask names pixels, then coded. The film
// encoder weighs each form as the block the decoder would show for it; the one chosen is written
// and kept as what the decoder holds, which is what the next frame's skips leave in place. In an
// inter frame a block the decoder already shows, or one the frame before held too, is skipped
// unweighed: the frame before chose the cheapest form for it, and skipping now costs no more than
// that form did.
#include "tools/videos/video1_encoder.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>
#include <utility>

namespace videos {
namespace {

constexpr int BLOCK_SIDE = 4;
constexpr std::size_t BLOCK_PIXELS = BLOCK_SIDE * BLOCK_SIDE;
constexpr std::uint8_t ONE_INDEX_CODE = 0x80;
constexpr std::uint8_t SKIP_CODE = 0x84;
constexpr int MOST_SKIPPED = 1023;
constexpr std::size_t MOST_COLOURS = 256;

using Block = std::array<std::uint8_t, BLOCK_PIXELS>;

// Each quadrant's pixels in mask order: bottom-left, bottom-right, top-left, top-right; the last
// of each is its top-right pixel.
constexpr std::array<std::array<std::size_t, 4>, 4> QUADRANTS = {
    {{0, 1, 4, 5}, {2, 3, 6, 7}, {8, 9, 12, 13}, {10, 11, 14, 15}}};
constexpr std::array<std::size_t, BLOCK_PIXELS> WHOLE_BLOCK = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

std::size_t Offset(int width, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// The block whose bottom-left pixel is (left, bottom), its bottom row first.
Block GatherBlock(const std::vector<std::uint8_t>& indices, int width, int left, int bottom) {
    Block block{};
    std::size_t at = 0;
    for (int y = bottom; y > bottom - BLOCK_SIDE; --y)
        for (int x = left; x < left + BLOCK_SIDE; ++x) block[at++] = indices[Offset(width, x, y)];
    return block;
}

void ScatterBlock(std::vector<std::uint8_t>& indices, int width, int left, int bottom, const Block& block) {
    std::size_t at = 0;
    for (int y = bottom; y > bottom - BLOCK_SIDE; --y)
        for (int x = left; x < left + BLOCK_SIDE; ++x) indices[Offset(width, x, y)] = block[at++];
}

// A block of one or two indices; false, with nothing written, for more.
bool PutBlock(std::vector<std::uint8_t>& out, const Block& block) {
    const std::uint8_t second = block.back();
    std::uint8_t first = second;
    std::uint16_t mask = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (block[i] == second) continue;
        if (first != second && block[i] != first) return false;
        first = block[i];
        mask = static_cast<std::uint16_t>(mask | 1u << i);
    }
    if (mask == 0) {
        out.push_back(second);
        out.push_back(ONE_INDEX_CODE);
        return true;
    }
    out.push_back(static_cast<std::uint8_t>(mask & 0xFF));
    out.push_back(static_cast<std::uint8_t>(mask >> 8));
    out.push_back(first);
    out.push_back(second);
    return true;
}

// A block of at most two indices in each quadrant.
void PutEightIndexBlock(std::vector<std::uint8_t>& out, const Block& block) {
    std::uint16_t mask = 0;
    std::array<std::uint8_t, 8> pairs{};
    for (std::size_t q = 0; q < QUADRANTS.size(); ++q) {
        const std::uint8_t first = block[QUADRANTS[q].back()];
        std::uint8_t second = first;
        for (std::size_t i : QUADRANTS[q]) {
            if (block[i] == first) {
                mask = static_cast<std::uint16_t>(mask | 1u << i);
            } else {
                second = block[i];
            }
        }
        pairs[2 * q] = first;
        pairs[2 * q + 1] = second;
    }
    out.push_back(static_cast<std::uint8_t>(mask & 0xFF));
    out.push_back(static_cast<std::uint8_t>(mask >> 8));
    out.insert(out.end(), pairs.begin(), pairs.end());
}

void PutSkips(std::vector<std::uint8_t>& out, int& pending) {
    while (pending > 0) {
        const int run = std::min(pending, MOST_SKIPPED);
        out.push_back(static_cast<std::uint8_t>(run & 0xFF));
        out.push_back(static_cast<std::uint8_t>(SKIP_CODE + (run >> 8)));
        pending -= run;
    }
}

// The film's colours as the encoder weighs them: the error between two entries, and the entry
// nearest to a colour (answers kept, as the same colours come back frame after frame).
struct Palette {
    const std::vector<Rgb>& colours;
    const std::vector<int>& distances;  // between entries a and b at [a * colours.size() + b]
    std::unordered_map<std::uint32_t, std::uint8_t>& nearest;  // by colour, 0xRRGGBB

    int operator()(std::uint8_t a, std::uint8_t b) const { return distances[a * colours.size() + b]; }

    int Error(const Block& target, const Block& shown) const {
        int error = 0;
        for (std::size_t i = 0; i < BLOCK_PIXELS; ++i) error += (*this)(target[i], shown[i]);
        return error;
    }

    std::uint8_t NearestTo(Rgb c) const {
        const std::uint32_t key = static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
        if (const auto found = nearest.find(key); found != nearest.end()) return found->second;
        int least = 0;
        std::uint8_t chosen = 0;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const int dr = colours[i].r - c.r, dg = colours[i].g - c.g, db = colours[i].b - c.b;
            const int d = dr * dr + dg * dg + db * db;
            if (i == 0 || d < least) least = d, chosen = static_cast<std::uint8_t>(i);
        }
        return nearest[key] = chosen;
    }
};

using Pixels = std::span<const std::size_t>;
using Pair = std::pair<std::uint8_t, std::uint8_t>;

// The different indices the pixels of `target` hold, in the order met.
struct Found {
    std::array<std::uint8_t, BLOCK_PIXELS> indices{};
    std::size_t count = 0;
};

Found IndicesAt(const Block& target, Pixels pixels) {
    Found found;
    for (std::size_t i : pixels) {
        const auto end = found.indices.begin() + static_cast<std::ptrdiff_t>(found.count);
        if (std::find(found.indices.begin(), end, target[i]) == end) found.indices[found.count++] = target[i];
    }
    return found;
}

bool NearerFirst(const Palette& palette, std::uint8_t target, const Pair& pair) {
    return palette(target, pair.first) <= palette(target, pair.second);
}

// The error left when each pixel shows whichever of the pair is nearer to the target's colour.
int PairError(const Palette& palette, const Block& target, Pixels pixels, const Pair& pair) {
    int error = 0;
    for (std::size_t i : pixels) error += std::min(palette(target[i], pair.first), palette(target[i], pair.second));
    return error;
}

// Of the indices the pixels hold, the one (`single`: a pair of it twice) or two that leave the
// least error.
Pair BestHeldPair(const Palette& palette, const Block& target, Pixels pixels, bool single) {
    const Found found = IndicesAt(target, pixels);
    Pair best{found.indices[0], found.indices[0]};
    int least = -1;
    for (std::size_t i = 0; i < found.count; ++i) {
        for (std::size_t j = single ? i : i + 1; j < (single ? i + 1 : found.count); ++j) {
            const Pair pair{found.indices[i], found.indices[j]};
            const int error = PairError(palette, target, pixels, pair);
            if (least < 0 || error < least) least = error, best = pair;
        }
    }
    return best;
}

// Colours added up, for their mean.
struct ColourSum {
    int r = 0, g = 0, b = 0, count = 0;

    void Add(Rgb c) { r += c.r, g += c.g, b += c.b, ++count; }
    Rgb Mean() const {
        auto mean = [this](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
        return {mean(r), mean(g), mean(b)};
    }
};

// Each of the pair moved to the entry nearest the mean colour of the pixels it shows, as a round
// of k-means would move it.
Pair Recentred(const Palette& palette, const Block& target, Pixels pixels, const Pair& pair) {
    ColourSum first, second;
    for (std::size_t i : pixels) {
        (NearerFirst(palette, target[i], pair) ? first : second).Add(palette.colours[target[i]]);
    }
    return {first.count == 0 ? pair.first : palette.NearestTo(first.Mean()),
            second.count == 0 ? pair.second : palette.NearestTo(second.Mean())};
}

// Shows the pixels in one index (`single`) or two, whichever leave the least error: the best of
// those they hold or, where none is exact, those recentred on what they stand for.
void ShowBestPair(const Palette& palette, const Block& target, Pixels pixels, bool single, Block& shown) {
    Pair pair = BestHeldPair(palette, target, pixels, single);
    if (const int error = PairError(palette, target, pixels, pair); error > 0) {
        Pair moved = Recentred(palette, target, pixels, pair);
        if (single) moved.second = moved.first;
        if (PairError(palette, target, pixels, moved) < error) pair = moved;
    }
    for (std::size_t i : pixels) shown[i] = NearerFirst(palette, target[i], pair) ? pair.first : pair.second;
}

// A form the block could be sent in: what the decoder would show, and the bytes (none for a skip).
struct Form {
    Block shown;
    std::vector<std::uint8_t> code;
    bool skip = false;
};

// Every form but a skip shows at most two indices a block, or a quadrant for the eight-index form.
// A block of one or two indices shows exactly in fewer bytes than the eight-index form would.
std::vector<Form> FormsFor(const Palette& palette, const Block& target, const Block* held) {
    std::vector<Form> forms;
    if (held) forms.push_back({*held, {}, true});
    Form one{target, {}};
    ShowBestPair(palette, target, WHOLE_BLOCK, true, one.shown);
    PutBlock(one.code, one.shown);
    forms.push_back(std::move(one));
    const std::size_t indices = IndicesAt(target, WHOLE_BLOCK).count;
    if (indices < 2) return forms;
    Form two{target, {}};
    ShowBestPair(palette, target, WHOLE_BLOCK, false, two.shown);
    PutBlock(two.code, two.shown);
    forms.push_back(std::move(two));
    if (indices == 2) return forms;
    Form eight{target, {}};
    for (const auto& quadrant : QUADRANTS) ShowBestPair(palette, target, quadrant, false, eight.shown);
    PutEightIndexBlock(eight.code, eight.shown);
    forms.push_back(std::move(eight));
    return forms;
}

// The cheapest form; the first of those that cost as little, so the shorter.
Form Cheapest(const Palette& palette, const Block& target, const Block* held, double bytePrice) {
    std::vector<Form> forms = FormsFor(palette, target, held);
    std::size_t chosen = 0;
    double least = 0;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const double bytes = static_cast<double>(forms[i].code.size());
        const double cost = palette.Error(target, forms[i].shown) + bytePrice * bytes;
        if (i == 0 || cost < least) least = cost, chosen = i;
    }
    return std::move(forms[chosen]);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeVideo1Palettised(const Picture& picture) {
    if (!picture.IsWhole() || picture.width % BLOCK_SIDE != 0 || picture.height % BLOCK_SIDE != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    for (int bottom = picture.height - 1; bottom >= 0; bottom -= BLOCK_SIDE)
        for (int left = 0; left < picture.width; left += BLOCK_SIDE)
            if (!PutBlock(out, GatherBlock(picture.indices, picture.width, left, bottom))) return std::nullopt;
    return out;
}

Video1FilmEncoder::Video1FilmEncoder(int width, int height, std::vector<Rgb> colours, Video1Settings settings)
    : m_width(width), m_height(height), m_colours(std::move(colours)), m_settings(settings) {
    for (const Rgb& a : m_colours) {
        for (const Rgb& b : m_colours) {
            const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
            m_distance.push_back(dr * dr + dg * dg + db * db);
        }
    }
    if (width > 0 && height > 0) m_shown.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

bool Video1FilmEncoder::Takes(const std::vector<std::uint8_t>& indices) const {
    if (m_width <= 0 || m_height <= 0 || m_width % BLOCK_SIDE != 0 || m_height % BLOCK_SIDE != 0) return false;
    if (m_colours.empty() || m_colours.size() > MOST_COLOURS) return false;
    if (m_settings.keyFrameInterval <= 0 || m_settings.bytePrice < 0) return false;
    return indices.size() == m_shown.size() &&
           std::all_of(indices.begin(), indices.end(), [this](std::uint8_t i) { return i < m_colours.size(); });
}

std::optional<EncodedFrame> Video1FilmEncoder::Encode(const std::vector<std::uint8_t>& indices) {
    if (!Takes(indices)) return std::nullopt;
    const Palette palette{m_colours, m_distance, m_nearest};
    EncodedFrame frame{{}, m_framesEncoded % m_settings.keyFrameInterval == 0};
    int pendingSkips = 0;
    for (int bottom = m_height - 1; bottom >= 0; bottom -= BLOCK_SIDE) {
        for (int left = 0; left < m_width; left += BLOCK_SIDE) {
            const Block target = GatherBlock(indices, m_width, left, bottom);
            const Block held = GatherBlock(m_shown, m_width, left, bottom);
            if (!frame.key && (target == held || target == GatherBlock(m_previous, m_width, left, bottom))) {
                ++pendingSkips;
                continue;
            }
            const Form form = Cheapest(palette, target, frame.key ? nullptr : &held, m_settings.bytePrice);
            if (form.skip) {
                ++pendingSkips;
                continue;
            }
            PutSkips(frame.bytes, pendingSkips);
            frame.bytes.insert(frame.bytes.end(), form.code.begin(), form.code.end());
            ScatterBlock(m_shown, m_width, left, bottom, form.shown);
        }
    }
    PutSkips(frame.bytes, pendingSkips);
    m_previous = indices;
    ++m_framesEncoded;
    return frame;
}

}  // namespace videos
