// film_palette.cpp: each cell stands for its colours as their mean and their weight. Colours are
// measured as the mapping to the table measures them (green counting most, blue least). Median
// cut splits the box of cells with the most weighted squared error, across its widest channel, at
// its weighted median, until there is a box for every entry; k-means then moves each entry to the
// weighted mean of the cells nearest to it. Cells are taken in the order of their keys and every
// tie is broken by key, so the table is the same on every run.
#include "tools/videos/film_palette.h"

#include <algorithm>
#include <array>
#include <limits>

namespace videos {

using demo_pictures::Colour;
using demo_pictures::Rgb;
namespace {

constexpr std::array<double, 3> WEIGHT = {3, 4, 2};
constexpr double ACCENT = 24;  // how many times more the brightest pixel counts than a black one
constexpr int REFINEMENT_ROUNDS = 8;
constexpr int CELL_BITS = 2;  // the low bits of a channel a cell gathers, leaving six

using Point = std::array<double, 3>;

// A cell as the fitting sees it: the mean of its colours, their weight, and its key.
struct Sample {
    Point colour;
    double weight;
    std::size_t key;
};

bool ByKey(const Sample& a, const Sample& b) { return a.key < b.key; }

double Distance(const Point& a, const Point& b) {
    double sum = 0;
    for (std::size_t ch = 0; ch < 3; ++ch) sum += WEIGHT[ch] * (a[ch] - b[ch]) * (a[ch] - b[ch]);
    return sum;
}

// 1 for black up to 1 + ACCENT for white, rising slowly through the sky's levels.
double Accent(Rgb c) {
    const double brightness = std::max({c.r, c.g, c.b}) / 255.0;
    return 1 + ACCENT * brightness * brightness * brightness;
}

std::uint32_t Key(Rgb c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

std::size_t CellKey(Rgb c) {
    return static_cast<std::size_t>(c.r >> CELL_BITS) << 12 | static_cast<std::size_t>(c.g >> CELL_BITS) << 6 |
           static_cast<std::size_t>(c.b >> CELL_BITS);
}

struct Box {
    std::size_t begin, end;
    Point mean;
    Point spread;  // weighted squared error along each channel
    double error;  // their sum
};

Box Measure(const std::vector<Sample>& samples, std::size_t begin, std::size_t end) {
    Box box{begin, end, {}, {}, 0};
    double total = 0;
    for (std::size_t i = begin; i < end; ++i) {
        total += samples[i].weight;
        for (std::size_t ch = 0; ch < 3; ++ch) box.mean[ch] += samples[i].weight * samples[i].colour[ch];
    }
    for (double& m : box.mean) m /= total;
    for (std::size_t i = begin; i < end; ++i) {
        for (std::size_t ch = 0; ch < 3; ++ch) {
            const double d = samples[i].colour[ch] - box.mean[ch];
            box.spread[ch] += WEIGHT[ch] * samples[i].weight * d * d;
        }
    }
    box.error = box.spread[0] + box.spread[1] + box.spread[2];
    return box;
}

// Splits `box` (of two or more colours) in two at its weighted median across its widest channel.
std::pair<Box, Box> Split(std::vector<Sample>& samples, const Box& box) {
    const auto widest = std::max_element(box.spread.begin(), box.spread.end());
    const auto axis = static_cast<std::size_t>(widest - box.spread.begin());
    const auto first = samples.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = samples.begin() + static_cast<std::ptrdiff_t>(box.end);
    std::sort(first, last, [axis](const Sample& a, const Sample& b) {
        return a.colour[axis] != b.colour[axis] ? a.colour[axis] < b.colour[axis] : a.key < b.key;
    });
    double total = 0;
    for (auto it = first; it != last; ++it) total += it->weight;
    double below = 0;
    std::size_t middle = box.begin + 1;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        below += samples[i].weight;
        middle = i + 1;
        if (below * 2 >= total) break;
    }
    return {Measure(samples, box.begin, middle), Measure(samples, middle, box.end)};
}

std::vector<Point> MedianCut(std::vector<Sample>& samples, int wanted) {
    std::vector<Box> boxes{Measure(samples, 0, samples.size())};
    while (static_cast<int>(boxes.size()) < wanted) {
        auto worst = boxes.end();
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            const bool splits = it->end - it->begin > 1 && it->error > 0;
            if (splits && (worst == boxes.end() || it->error > worst->error)) worst = it;
        }
        if (worst == boxes.end()) break;  // every colour has a box of its own
        auto [low, high] = Split(samples, *worst);
        *worst = low;
        boxes.push_back(high);
    }
    std::vector<Point> centres;
    for (const Box& box : boxes) centres.push_back(box.mean);
    return centres;
}

std::size_t Nearest(const std::vector<Point>& centres, const Point& colour) {
    double least = std::numeric_limits<double>::max();
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const double d = Distance(colour, centres[i]);
        if (d < least) least = d, chosen = i;
    }
    return chosen;
}

void Refine(const std::vector<Sample>& samples, std::vector<Point>& centres) {
    for (int round = 0; round < REFINEMENT_ROUNDS; ++round) {
        std::vector<Point> sums(centres.size(), Point{});
        std::vector<double> weights(centres.size(), 0);
        for (const Sample& sample : samples) {
            const std::size_t i = Nearest(centres, sample.colour);
            for (std::size_t ch = 0; ch < 3; ++ch) sums[i][ch] += sample.weight * sample.colour[ch];
            weights[i] += sample.weight;
        }
        for (std::size_t i = 0; i < centres.size(); ++i) {
            if (weights[i] == 0) continue;
            for (std::size_t ch = 0; ch < 3; ++ch) centres[i][ch] = sums[i][ch] / weights[i];
        }
    }
}

int Brightness(Rgb c) { return 3 * c.r + 4 * c.g + 2 * c.b; }

}  // namespace

void FilmPalette::Add(const demo_pictures::Painting& frame) {
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const Rgb c = demo_pictures::Rounded(frame.At(x, y));
            const double weight = Accent(c);
            Cell& cell = m_cells[CellKey(c)];
            cell.r += weight * c.r, cell.g += weight * c.g, cell.b += weight * c.b, cell.weight += weight;
        }
    }
}

std::vector<Rgb> FilmPalette::Fit(int size) const {
    std::vector<Sample> samples;
    for (std::size_t key = 0; key < m_cells.size(); ++key) {
        const Cell& cell = m_cells[key];
        if (cell.weight == 0) continue;
        samples.push_back({{cell.r / cell.weight, cell.g / cell.weight, cell.b / cell.weight}, cell.weight, key});
    }
    if (samples.empty() || size <= 0) return {};
    std::vector<Point> centres = MedianCut(samples, size);
    std::sort(samples.begin(), samples.end(), ByKey);  // median cut left them in its own order
    Refine(samples, centres);

    std::vector<Rgb> table;
    for (const Point& p : centres) {
        const Rgb c = demo_pictures::Rounded(Colour{p[0], p[1], p[2]});
        if (std::find(table.begin(), table.end(), c) == table.end()) table.push_back(c);
    }
    std::sort(table.begin(), table.end(), [](Rgb a, Rgb b) {
        const int ka = Brightness(a), kb = Brightness(b);
        return ka != kb ? ka < kb : Key(a) < Key(b);
    });
    return table;
}

}  // namespace videos
