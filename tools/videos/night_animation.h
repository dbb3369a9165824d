// night_animation.h: "A Night over StarVALE", the demo title's own video, frame by frame in full
// colour, 320 x 240 at 15 frames a second for 8 seconds. A night sky shading from deep blue to
// violet over the vale's dark rolling hills, stars scattered over it, some of them twinkling; the
// moon rising slowly from behind the far hills on the right; a shooting star crossing the upper
// left of the sky between 3.4 and 4.4 seconds; in the last second the title "StarVALE" fading in
// in warm gold lettering. Every frame is computed from its number alone (the stars from a fixed
// seed), so the same font gives the same frames on every run.
// Elsewhere: the moon and the meteor (rising_moon.h, shooting_star.h); the sound that goes with
// it (chime_melody.h); the file (demo_video_main.cpp).
#pragma once

#include <vector>

#include "tools/demo_pictures/lettering.h"
#include "tools/demo_pictures/painting.h"

namespace videos {

constexpr int NIGHT_WIDTH = 320;
constexpr int NIGHT_HEIGHT = 240;
constexpr int NIGHT_FRAMES_PER_SECOND = 15;
constexpr int NIGHT_FRAMES = 8 * NIGHT_FRAMES_PER_SECOND;

// A star whose light waxes and wanes as two slow waves beat.
struct TwinklingStar {
    double x, y, radius;
    demo_pictures::Colour light;
    double rate1, phase1, rate2, phase2;  // cycles a second, and turns
    bool rays;
};

class NightAnimation {
public:
    // Letters the title with `lettering` once, here.
    explicit NightAnimation(demo_pictures::Lettering& lettering);

    // Frame `index` (0 to NIGHT_FRAMES - 1), showing time index / NIGHT_FRAMES_PER_SECOND.
    demo_pictures::Painting Frame(int index) const;

private:
    demo_pictures::Painting m_sky;  // the gradient and the stars that hold still
    std::vector<TwinklingStar> m_twinklers;
    std::vector<double> m_title;      // the lettering's coverage, 0..1, one a pixel
    std::vector<double> m_titleGlow;  // the same, blurred
};

}  // namespace videos
