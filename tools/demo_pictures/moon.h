// moon.h: MOON.BMP, the full moon: shaded, with its seas and a few craters, Tycho's rays among
// them, over a dark sky with a handful of stars. 480 x 360, smaller than the screen so that it
// shows centred on black; 4 bits a pixel, its own table of 16 colours.
#pragma once

#include "tools/demo_pictures/indexed_picture.h"

namespace demo_pictures {

constexpr int MOON_WIDTH = 480;
constexpr int MOON_HEIGHT = 360;
constexpr int MOON_COLOURS = 16;

IndexedPicture PaintMoon();

}  // namespace demo_pictures
