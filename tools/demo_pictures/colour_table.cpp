// colour_table.cpp: the painting's colours are first gathered into cells of 5 bits a channel,
// each cell keeping its mean and its count. Median cut splits the cell set (the box with the most
// squared error first, across its widest channel, at the median count) until there is a box for
// every colour to fit; k-means then moves each fitted colour to the mean of the cells nearest to
// it, with the fixed colours taking part but staying where they are. Every order (cells by key,
// ties broken by key) is total, so the table is the same on every run.
#include "tools/demo_pictures/colour_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace demo_pictures {
namespace {

constexpr std::array<double, 3> WEIGHT = {3, 4, 2};
constexpr int REFINEMENT_ROUNDS = 8;

struct Cell {
    std::array<double, 3> mean{};
    double count = 0;
    int key = 0;
};

using Point = std::array<double, 3>;

double Distance(const Point& a, const Point& b) {
    double sum = 0;
    for (int ch = 0; ch < 3; ++ch) sum += WEIGHT[ch] * (a[ch] - b[ch]) * (a[ch] - b[ch]);
    return sum;
}

Point PointOf(Rgb c) { return {double(c.r), double(c.g), double(c.b)}; }

std::vector<Cell> GatherCells(const Painting& painting) {
    std::vector<std::array<std::uint64_t, 4>> sums(1 << 15);
    for (int y = 0; y < painting.Height(); ++y) {
        for (int x = 0; x < painting.Width(); ++x) {
            const Rgb c = Rounded(painting.At(x, y));
            auto& s = sums[static_cast<std::size_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3))];
            s[0] += c.r;
            s[1] += c.g;
            s[2] += c.b;
            s[3] += 1;
        }
    }
    std::vector<Cell> cells;
    for (std::size_t key = 0; key < sums.size(); ++key) {
        const auto& s = sums[key];
        if (s[3] == 0) continue;
        const double n = double(s[3]);
        cells.push_back(Cell{{s[0] / n, s[1] / n, s[2] / n}, n, static_cast<int>(key)});
    }
    return cells;
}

struct Box {
    std::size_t begin, end;
    Point mean;
    Point spread;  // weighted squared error along each channel
    double error;  // their sum
};

Box Measure(const std::vector<Cell>& cells, std::size_t begin, std::size_t end) {
    Box box{begin, end, {}, {}, 0};
    double total = 0;
    for (std::size_t i = begin; i < end; ++i) {
        total += cells[i].count;
        for (int ch = 0; ch < 3; ++ch) box.mean[ch] += cells[i].count * cells[i].mean[ch];
    }
    for (double& m : box.mean) m /= total;
    for (std::size_t i = begin; i < end; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            const double d = cells[i].mean[ch] - box.mean[ch];
            box.spread[ch] += WEIGHT[ch] * cells[i].count * d * d;
        }
    }
    box.error = box.spread[0] + box.spread[1] + box.spread[2];
    return box;
}

// Splits `box` in two at its median across its widest channel; both halves hold cells.
std::pair<Box, Box> Split(std::vector<Cell>& cells, const Box& box) {
    const int axis = static_cast<int>(std::max_element(box.spread.begin(), box.spread.end()) - box.spread.begin());
    auto first = cells.begin() + static_cast<std::ptrdiff_t>(box.begin);
    auto last = cells.begin() + static_cast<std::ptrdiff_t>(box.end);
    std::sort(first, last, [axis](const Cell& a, const Cell& b) {
        return a.mean[axis] != b.mean[axis] ? a.mean[axis] < b.mean[axis] : a.key < b.key;
    });
    double total = 0;
    for (auto it = first; it != last; ++it) total += it->count;
    double below = 0;
    std::size_t middle = box.begin + 1;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        below += cells[i].count;
        middle = i + 1;
        if (below * 2 >= total) break;
    }
    return {Measure(cells, box.begin, middle), Measure(cells, middle, box.end)};
}

std::vector<Point> MedianCut(std::vector<Cell>& cells, int wanted) {
    if (wanted <= 0 || cells.empty()) return {};
    std::vector<Box> boxes{Measure(cells, 0, cells.size())};
    while (static_cast<int>(boxes.size()) < wanted) {
        auto worst = boxes.end();
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            if (it->end - it->begin > 1 && it->error > 0 && (worst == boxes.end() || it->error > worst->error)) worst = it;
        }
        if (worst == boxes.end()) break;  // every colour already has its own box
        auto [low, high] = Split(cells, *worst);
        *worst = low;
        boxes.push_back(high);
    }
    std::vector<Point> centres;
    for (const Box& box : boxes) centres.push_back(box.mean);
    return centres;
}

// Moves each fitted centre to the mean of the cells for which it is the nearest centre.
void Refine(const std::vector<Cell>& cells, const std::vector<Point>& fixed, std::vector<Point>& fitted) {
    for (int round = 0; round < REFINEMENT_ROUNDS; ++round) {
        std::vector<Point> sums(fitted.size(), Point{});
        std::vector<double> counts(fitted.size(), 0);
        for (const Cell& cell : cells) {
            double best = std::numeric_limits<double>::max();
            int chosen = -1;  // -1: a fixed colour is nearest
            for (const Point& f : fixed) best = std::min(best, Distance(cell.mean, f));
            for (std::size_t i = 0; i < fitted.size(); ++i) {
                const double d = Distance(cell.mean, fitted[i]);
                if (d < best) best = d, chosen = static_cast<int>(i);
            }
            if (chosen < 0) continue;
            for (int ch = 0; ch < 3; ++ch) sums[chosen][ch] += cell.count * cell.mean[ch];
            counts[chosen] += cell.count;
        }
        for (std::size_t i = 0; i < fitted.size(); ++i) {
            if (counts[i] == 0) continue;
            for (int ch = 0; ch < 3; ++ch) fitted[i][ch] = sums[i][ch] / counts[i];
        }
    }
}

int Brightness(Rgb c) { return 3 * c.r + 4 * c.g + 2 * c.b; }

}  // namespace

std::vector<Rgb> FitColourTable(const Painting& painting, const std::vector<Rgb>& fixed, int distinct, int tableSize) {
    std::vector<Rgb> table{BLACK};
    table.insert(table.end(), fixed.begin(), fixed.end());
    std::vector<Point> fixedPoints;
    for (Rgb c : table) fixedPoints.push_back(PointOf(c));

    std::vector<Cell> cells = GatherCells(painting);
    std::vector<Point> fitted = MedianCut(cells, distinct - static_cast<int>(table.size()));
    Refine(cells, fixedPoints, fitted);

    std::vector<Rgb> own;
    for (const Point& p : fitted) own.push_back(Rounded(Colour{p[0], p[1], p[2]}));
    // Dark to light, so the table reads as the picture's shading.
    std::sort(own.begin(), own.end(), [](Rgb a, Rgb b) {
        const int ka = Brightness(a), kb = Brightness(b);
        if (ka != kb) return ka < kb;
        return (a.r << 16 | a.g << 8 | a.b) < (b.r << 16 | b.g << 8 | b.b);
    });
    for (Rgb c : own) {
        if (std::find(table.begin(), table.end(), c) == table.end()) table.push_back(c);  // rounding may meet a fixed colour
    }
    table.resize(static_cast<std::size_t>(tableSize), BLACK);
    return table;
}

int NearestEntry(const std::vector<Rgb>& table, Rgb colour) {
    int best = std::numeric_limits<int>::max();
    int chosen = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int dr = table[i].r - colour.r, dg = table[i].g - colour.g, db = table[i].b - colour.b;
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < best) best = d, chosen = static_cast<int>(i);
    }
    return chosen;
}

}  // namespace demo_pictures
