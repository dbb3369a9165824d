// nebula.h: NEBULA.BMP, "The Orion Nebula": glowing gas in rose, violet and teal over deep
// blue-black space, a scatter of stars, the brightest with cross-shaped rays, and the caption in
// soft gold in the lower right corner. 640 x 480, its own table of 236 colours.
#pragma once

#include "tools/demo_pictures/indexed_picture.h"
#include "tools/demo_pictures/lettering.h"

namespace demo_pictures {

constexpr int NEBULA_WIDTH = 640;
constexpr int NEBULA_HEIGHT = 480;
constexpr int NEBULA_COLOURS = 236;

IndexedPicture PaintNebula(Lettering& lettering);

}  // namespace demo_pictures
