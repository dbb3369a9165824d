// sky_chart.h: SKYCHART.GIF, an atlas page of the northern sky: a round chart centred on the
// pole over dark navy, a faint grid of declination circles and hour lines, the stars as dots
// sized by brightness, seven constellations drawn in thin gold lines and named, and a title band
// reading "StarVALE Sky Chart". 640 x 480, stored in row order, its own table of 32 colours.
#pragma once

#include "tools/demo_pictures/indexed_picture.h"
#include "tools/demo_pictures/lettering.h"

namespace demo_pictures {

constexpr int SKY_CHART_WIDTH = 640;
constexpr int SKY_CHART_HEIGHT = 480;
constexpr int SKY_CHART_COLOURS = 32;

IndexedPicture PaintSkyChart(Lettering& lettering);

}  // namespace demo_pictures
