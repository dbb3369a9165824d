// colour_table.h: a picture's own colour table, fitted to what was painted, and the nearest entry
// to a colour.
// A table is: entry 0 black (so the picture blends into a black screen), then the colours the
// painter insists on (a star's gold that covers too few pixels to win an entry of its own), then
// colours fitted to the painting by median cut and a few rounds of k-means, then black again up
// to the table's size. So it holds at most `distinct` different colours, whatever was painted.
// Elsewhere: the mapping of every pixel to an entry (ordered_dither.h).
#pragma once

#include <vector>

#include "tools/demo_pictures/colour.h"
#include "tools/demo_pictures/painting.h"

namespace demo_pictures {

// 1 + fixed.size() <= distinct <= tableSize <= 256 (the painters' promise).
std::vector<Rgb> FitColourTable(const Painting& painting, const std::vector<Rgb>& fixed, int distinct, int tableSize);

// The entry nearest to `colour` (weighted for the eye: green counts most, blue least); the
// lowest such entry when several are as near, so the black padding is never chosen.
int NearestEntry(const std::vector<Rgb>& table, Rgb colour);

}  // namespace demo_pictures
