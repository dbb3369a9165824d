// button_faces.h: the faces of the owner-drawn buttons: a bevelled plate with a one-pixel dark
// outline and corners of the panel grey, raised (lit from the top left) when up and sunken
// (shadowed from the top left) when down, so that a caption drawn 2 pixels lower and further
// right when pressed sits on the same plate.
// Families: slate for the panels' buttons, night blue with a gold rule for the navigation
// buttons (dark, so that the red leave caption reads as well as the light ones), pewter (a
// charcoal grey) for the video control bar.
// Elsewhere: the lamps of the video buttons (video_faces.cpp), the colours (title_palette.h).
#pragma once

#include "tools/title_art/canvas.h"

namespace title_art {

enum class FaceFamily { Slate, NightGoldRule, Pewter };
enum class FaceState { Up, Down };
// Smooth shading dithers the plate's inside from light to dark; 16-colour faces are flat, since
// a dither reduced to 16 colours leaves a seam across the plate.
enum class FaceShading { Smooth, Flat };

Canvas DrawButtonFace(int width, int height, FaceFamily family, FaceState state, FaceShading shading);

}  // namespace title_art
