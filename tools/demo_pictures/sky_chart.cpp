// sky_chart.cpp: the projection is the atlas's polar one: distance from the centre grows evenly
// with distance from the pole, out to declination -12 at the rim, so Orion's feet still fit. The
// chart is seen from below, as the sky is, so right ascension runs clockwise, 0h pointing down;
// the circle is larger than the page is tall, and the seven constellations lie where the page is
// wide. Lines stop short of the stars they join, as engraved charts do.
// Drawn without dither: every edge is anti-aliased and the table is fitted to its blends.
#include "tools/demo_pictures/sky_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/demo_pictures/chart_pen.h"
#include "tools/demo_pictures/colour_table.h"
#include "tools/demo_pictures/ordered_dither.h"
#include "tools/demo_pictures/scatter.h"
#include "tools/demo_pictures/star_atlas.h"

namespace demo_pictures {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr Point2 CENTRE{320, 264};
constexpr double RADIUS = 250;
constexpr double RIM_DECLINATION = -12;
constexpr double DOWN_HOURS = 0;  // the right ascension that points straight down
constexpr int BAND_HEIGHT = 44;
constexpr double DECLINATION_LABEL_HOURS = 6;

constexpr Colour PAGE{6, 10, 28};
constexpr Colour CHART{12, 20, 48};
constexpr Colour BAND{22, 30, 70};
constexpr Colour GRID{40, 60, 112};
constexpr Colour EQUATOR{66, 92, 150};
constexpr Colour GOLD{222, 176, 78};
constexpr Colour TITLE_GOLD{246, 208, 112};
constexpr Colour STAR_WHITE{250, 246, 232};
constexpr Colour LABEL{200, 212, 236};

double DistanceFromCentre(double declination) { return RADIUS * (90 - declination) / (90 - RIM_DECLINATION); }

Point2 Plot(double hours, double declination) {
    const double r = DistanceFromCentre(declination);
    const double angle = (hours - DOWN_HOURS) * PI / 12;
    return {CENTRE.x - r * std::sin(angle), CENTRE.y + r * std::cos(angle)};
}

double DotRadius(double magnitude) { return std::max(0.7, 3.4 - 0.58 * magnitude); }

void DrawCentred(Painting& p, Lettering& lettering, Point2 at, const std::string& text, int size, Colour ink) {
    const int width = lettering.Measure(text, size);
    lettering.Draw(p, static_cast<int>(std::lround(at.x - width / 2.0)), static_cast<int>(std::lround(at.y + size * 0.35)),
                   text, size, ink);
}

void PaintGrid(Painting& p, Lettering& lettering) {
    for (int declination = 80; declination >= 0; declination -= 20) {
        DrawCircle(p, CENTRE, DistanceFromCentre(declination), declination == 0 ? 1.2 : 0.8, declination == 0 ? EQUATOR : GRID);
    }
    for (int hour = 0; hour < 24; hour += 2) {
        DrawLine(p, Plot(hour, 80), Plot(hour, RIM_DECLINATION), 0.8, GRID);
    }
    DrawCircle(p, CENTRE, RADIUS, 1.4, EQUATOR);
    DrawCircle(p, CENTRE, RADIUS + 4, 0.8, GRID);
    for (int hour = 0; hour < 24; ++hour) {
        DrawLine(p, Plot(hour, RIM_DECLINATION), Plot(hour, RIM_DECLINATION - (hour % 2 ? 1.5 : 2.2)), 1.0, EQUATOR);
        const Point2 label = Plot(hour, RIM_DECLINATION - 5.5);
        const bool onPage = label.y > BAND_HEIGHT + 14 && label.y < p.Height() - 8;
        if (hour % 2 == 0 && onPage) DrawCentred(p, lettering, label, std::to_string(hour) + "h", 11, LABEL);
    }
    for (int declination = 60; declination >= 20; declination -= 20) {
        const Point2 at = Plot(DECLINATION_LABEL_HOURS, declination);
        DrawCentred(p, lettering, {at.x + 14, at.y - 8}, "+" + std::to_string(declination) + "\xB0", 10, EQUATOR);
    }
}

void PaintFieldStars(Painting& p) {
    Scatter s{0x51C4A7u};
    for (int i = 0; i < 260; ++i) {
        const double hours = s.Between(0, 24);
        // Even over the sphere: the sine of the declination is uniform.
        const double declination = std::asin(s.Between(std::sin(RIM_DECLINATION * PI / 180), 1)) * 180 / PI;
        DrawDot(p, Plot(hours, declination), 0.75, STAR_WHITE * (0.35 + 0.3 * s.Unit()));
    }
}

void PaintFigure(Painting& p, const Constellation& c) {
    for (auto [a, b] : c.figure) {
        const Point2 from = Plot(c.stars[a].rightAscensionHours, c.stars[a].declinationDegrees);
        const Point2 to = Plot(c.stars[b].rightAscensionHours, c.stars[b].declinationDegrees);
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        // Close stars keep at least the middle of their line, so small figures still show.
        const double gapFrom = std::min(DotRadius(c.stars[a].magnitude) + 2, 0.3 * length);
        const double gapTo = std::min(DotRadius(c.stars[b].magnitude) + 2, 0.3 * length);
        const double ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
        DrawLine(p, {from.x + ux * gapFrom, from.y + uy * gapFrom}, {to.x - ux * gapTo, to.y - uy * gapTo}, 1.0, GOLD);
    }
}

void PaintStar(Painting& p, const AtlasStar& star) {
    DrawDot(p, Plot(star.rightAscensionHours, star.declinationDegrees), DotRadius(star.magnitude), STAR_WHITE);
}

void PaintLabel(Painting& p, Lettering& lettering, const Constellation& c) {
    Point2 middle{0, 0};
    for (const AtlasStar& star : c.stars) {
        const Point2 at = Plot(star.rightAscensionHours, star.declinationDegrees);
        middle.x += at.x / static_cast<double>(c.stars.size());
        middle.y += at.y / static_cast<double>(c.stars.size());
    }
    DrawCentred(p, lettering, {middle.x + c.labelDx, middle.y + c.labelDy}, c.name, 14, LABEL);
}

void PaintTitleBand(Painting& p, Lettering& lettering) {
    for (int y = 0; y < BAND_HEIGHT; ++y) {
        for (int x = 0; x < p.Width(); ++x) p.Set(x, y, BAND);
    }
    DrawLine(p, {0, BAND_HEIGHT + 0.5}, {double(p.Width()), BAND_HEIGHT + 0.5}, 1.0, GOLD);
    DrawLine(p, {0, BAND_HEIGHT + 3.5}, {double(p.Width()), BAND_HEIGHT + 3.5}, 1.0, GOLD * 0.6);
    const std::string title = "StarVALE Sky Chart";
    constexpr int SIZE = 24;
    const int width = lettering.Measure(title, SIZE);
    const int left = (p.Width() - width) / 2;
    lettering.Draw(p, left, 31, title, SIZE, TITLE_GOLD);
    for (const double x : {left - 26.0, left + width + 26.0}) DrawSparkle(p, {x, 21.5}, 9, TITLE_GOLD);
}

// The key to the dots' sizes, in the lower left corner, clear of the chart.
void PaintMagnitudeKey(Painting& p, Lettering& lettering) {
    lettering.Draw(p, 14, p.Height() - 34, "Magnitudes", 11, LABEL);
    for (int magnitude = 0; magnitude <= 5; ++magnitude) {
        const double x = 19 + magnitude * 13;
        DrawDot(p, {x, p.Height() - 21.5}, DotRadius(magnitude), STAR_WHITE);
        DrawCentred(p, lettering, {x, p.Height() - 9.0}, std::to_string(magnitude), 9, LABEL);
    }
    const std::string epoch = "North polar chart, epoch 2000";
    lettering.Draw(p, p.Width() - 14 - lettering.Measure(epoch, 11), p.Height() - 12, epoch, 11, LABEL);
}

}  // namespace

IndexedPicture PaintSkyChart(Lettering& lettering) {
    Painting p(SKY_CHART_WIDTH, SKY_CHART_HEIGHT, PAGE);
    DrawDot(p, CENTRE, RADIUS, CHART);
    PaintGrid(p, lettering);
    PaintFieldStars(p);
    for (const Constellation& c : Constellations()) PaintFigure(p, c);
    for (const AtlasStar& star : OtherBrightStars()) PaintStar(p, star);
    for (const Constellation& c : Constellations()) {
        for (const AtlasStar& star : c.stars) PaintStar(p, star);
    }
    for (const Constellation& c : Constellations()) PaintLabel(p, lettering, c);
    PaintTitleBand(p, lettering);
    PaintMagnitudeKey(p, lettering);
    const std::vector<Rgb> fixed = {Rounded(PAGE), Rounded(CHART), Rounded(BAND),      Rounded(GRID),
                                    Rounded(GOLD), Rounded(TITLE_GOLD), Rounded(STAR_WHITE), Rounded(LABEL)};
    return MapToTable(p, FitColourTable(p, fixed, SKY_CHART_COLOURS, SKY_CHART_COLOURS), 0.0);
}

}  // namespace demo_pictures
