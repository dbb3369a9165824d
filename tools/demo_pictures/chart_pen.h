// chart_pen.h: the sky chart's drawing strokes, each anti-aliased by how far a pixel's centre
// lies from the ideal shape: straight lines, circles, filled round dots and four-pointed sparkles.
// Elsewhere: the chart (sky_chart.cpp).
#pragma once

#include "tools/demo_pictures/painting.h"

namespace demo_pictures {

struct Point2 {
    double x, y;
};

// A line from `from` to `to`, `width` pixels wide.
void DrawLine(Painting& painting, Point2 from, Point2 to, double width, Colour ink);

// The circle of radius `radius` round `centre`, `width` pixels wide.
void DrawCircle(Painting& painting, Point2 centre, double radius, double width, Colour ink);

// A filled disc of radius `radius` round `centre`.
void DrawDot(Painting& painting, Point2 centre, double radius, Colour ink);

// A four-pointed star reaching `reach` pixels along the axes: the astroid
// |x|^(1/2) + |y|^(1/2) <= reach^(1/2).
void DrawSparkle(Painting& painting, Point2 centre, double reach, Colour ink);

}  // namespace demo_pictures
