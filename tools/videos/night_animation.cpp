// night_animation.cpp: what holds still (the sky's gradient, most stars, the title's letters and
// their glow) is painted once; each frame starts from it and adds what moves, back to front: the
// twinkling stars, the moon's halo and disc, the meteor, then the hills over all of them, the lit
// windows of the vale's farms, and the title.
#include "tools/videos/night_animation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <utility>

#include "tools/demo_pictures/scatter.h"
#include "tools/demo_pictures/sky_brushes.h"
#include "tools/demo_pictures/smoothstep.h"
#include "tools/videos/rising_moon.h"
#include "tools/videos/shooting_star.h"

namespace videos {

using demo_pictures::AddCrossRays;
using demo_pictures::AddStar;
using demo_pictures::Colour;
using demo_pictures::Lettering;
using demo_pictures::Mix;
using demo_pictures::Painting;
using demo_pictures::Scatter;
using demo_pictures::Smoothstep;
namespace {

constexpr Colour STAR_GOLD{255, 216, 140};
constexpr Colour STAR_WHITE{240, 242, 255};
constexpr Colour STAR_BLUE{196, 210, 255};
constexpr Colour WINDOW_GOLD{255, 196, 110};
constexpr Colour TITLE_TOP{255, 238, 184};
constexpr Colour TITLE_BOTTOM{228, 162, 70};
constexpr Colour TITLE_GLOW{120, 80, 30};
constexpr Colour METEOR{250, 246, 236};

constexpr double SECONDS = static_cast<double>(NIGHT_FRAMES) / NIGHT_FRAMES_PER_SECOND;
constexpr double HORIZON = 200;  // where the stars have faded out, below the far ridge
constexpr int STARS = 300;
constexpr double TWINKLING = 0.2;  // the share of the fainter stars that twinkle
constexpr double RAYED = 0.85;     // the brightness above which a star twinkles with rays

// The moon climbs from behind the far hills, slowing a little as it goes.
constexpr double MOON_RADIUS = 20;
constexpr double MOON_START_X = 230, MOON_END_X = 252;
constexpr double MOON_START_Y = 212, MOON_END_Y = 88;

constexpr double METEOR_START = 3.4, METEOR_END = 4.4;  // seconds
constexpr MeteorPath METEOR_PATH{{28, 30}, {190, 112}, 0.35};

constexpr const char* TITLE = "StarVALE";
constexpr int TITLE_PIXEL_HEIGHT = 46;
constexpr int TITLE_BASELINE = 60;
constexpr double TITLE_FADE_START = 7.0, TITLE_FADE_END = 7.8;  // seconds
constexpr int GLOW_RADIUS = 4;  // of each of the two box blurs

double Seconds(int frame) { return static_cast<double>(frame) / NIGHT_FRAMES_PER_SECOND; }

std::size_t Offset(int x, int y) { return static_cast<std::size_t>(y) * NIGHT_WIDTH + static_cast<std::size_t>(x); }

double FarRidge(double x) { return 174 - 8 * std::sin(x * 0.021 + 0.6) - 5 * std::sin(x * 0.047 + 2.0); }
double MiddleRidge(double x) { return 194 - 11 * std::sin(x * 0.016 + 2.4) - 5 * std::sin(x * 0.039 + 0.9); }
double NearRidge(double x) { return 218 - 9 * std::sin(x * 0.012 + 4.1) - 5 * std::sin(x * 0.033 + 1.3); }

void PaintHills(Painting& p) {
    demo_pictures::PaintHills(p, FarRidge, Colour{34, 24, 60}, Colour{22, 16, 34});
    demo_pictures::PaintHills(p, MiddleRidge, Colour{17, 14, 36}, Colour{12, 10, 24});
    demo_pictures::PaintHills(p, NearRidge, Colour{6, 7, 15}, Colour{8, 8, 16});
}

// Farms on the middle and near hills, a little below their ridges.
void AddWindows(Painting& p) {
    constexpr struct {
        double x, belowRidge;
        bool near;
    } windows[] = {{58, 9, false}, {64, 10, false}, {142, 7, false}, {276, 6, true}, {283, 7, true}};
    for (const auto& w : windows) {
        const double y = (w.near ? NearRidge(w.x) : MiddleRidge(w.x)) + w.belowRidge;
        AddStar(p, w.x, y, 0.5, WINDOW_GOLD * 0.9);
        AddStar(p, w.x, y, 2.0, WINDOW_GOLD * 0.08);
    }
}

Painting PaintSkyGradient() {
    Painting p(NIGHT_WIDTH, NIGHT_HEIGHT, Colour{});
    demo_pictures::PaintSkyGradient(p, {{0, Colour{4, 5, 18}},
                                        {90, Colour{13, 13, 42}},
                                        {150, Colour{34, 26, 74}},
                                        {185, Colour{66, 42, 98}},
                                        {210, Colour{90, 56, 108}}});
    return p;
}

Colour StarColour(Scatter& s) {
    const double k = s.Unit();
    if (k < 0.35) return STAR_GOLD;
    if (k < 0.75) return STAR_WHITE;
    return STAR_BLUE;
}

// Stars thin out towards the horizon's glow; the brightest carry rays.
std::vector<TwinklingStar> ScatterStars(Painting& sky) {
    std::vector<TwinklingStar> twinklers;
    Scatter s{0x57A4u};
    for (int i = 0; i < STARS; ++i) {
        const double x = s.Between(0, NIGHT_WIDTH), y = s.Between(0, HORIZON);
        const double brightness = std::pow(s.Unit(), 3.0);
        const double visible = 1.0 - Smoothstep(0.5, 1.0, y / HORIZON);
        const Colour light = StarColour(s) * ((0.25 + 0.9 * brightness) * visible);
        const double radius = 0.45 + 0.4 * brightness;
        const bool twinkles = s.Unit() < TWINKLING || brightness > RAYED;
        if (!twinkles) {
            AddStar(sky, x, y, radius, light);
            continue;
        }
        twinklers.push_back({x, y, radius, light, s.Between(0.3, 0.9), s.Unit(), s.Between(1.1, 1.9), s.Unit(),
                             brightness > RAYED});
    }
    return twinklers;
}

// Between 0.45 and 1.25 of the star's light.
double Twinkle(const TwinklingStar& star, double seconds) {
    constexpr double TURN = 2 * std::numbers::pi;
    const double wave = 0.6 * std::sin(TURN * (star.rate1 * seconds + star.phase1)) +
                        0.4 * std::sin(TURN * (star.rate2 * seconds + star.phase2));
    return 0.85 + 0.4 * wave;
}

void AddTwinklers(Painting& p, const std::vector<TwinklingStar>& stars, double seconds) {
    for (const TwinklingStar& star : stars) {
        const Colour light = star.light * Twinkle(star, seconds);
        AddStar(p, star.x, star.y, star.radius, light);
        if (star.rays) AddCrossRays(p, star.x, star.y, 7, light * 0.35);
    }
}

MoonPlace MoonAt(double seconds) {
    const double u = seconds / SECONDS;
    const double climbed = u * (1.5 - 0.5 * u);  // a third slower at the end than at the start
    const double y = MOON_START_Y + (MOON_END_Y - MOON_START_Y) * climbed;
    return {MOON_START_X + (MOON_END_X - MOON_START_X) * climbed, y, MOON_RADIUS, Smoothstep(100, 190, y)};
}

void AddMeteorAt(Painting& p, double seconds) {
    if (seconds < METEOR_START || seconds > METEOR_END) return;
    const double progress = (seconds - METEOR_START) / (METEOR_END - METEOR_START);
    // It brightens quickly as it enters the air and fades as it burns out.
    const double brightness = Smoothstep(0.0, 0.2, progress) * (1.0 - Smoothstep(0.55, 1.0, progress));
    AddMeteor(p, METEOR_PATH, progress, METEOR * brightness);
}

// The title's coverage: white letters on black, read back from a painting.
std::vector<double> LetterTitle(Lettering& lettering) {
    Painting letters(NIGHT_WIDTH, NIGHT_HEIGHT, Colour{});
    const int left = (NIGHT_WIDTH - lettering.Measure(TITLE, TITLE_PIXEL_HEIGHT)) / 2;
    lettering.Draw(letters, left, TITLE_BASELINE, TITLE, TITLE_PIXEL_HEIGHT, Colour{255, 255, 255});
    std::vector<double> coverage;
    for (int y = 0; y < NIGHT_HEIGHT; ++y) {
        for (int x = 0; x < NIGHT_WIDTH; ++x) coverage.push_back(letters.At(x, y).r / 255.0);
    }
    return coverage;
}

// Box blurs of GLOW_RADIUS, across and then down, twice over: nearly a Gaussian.
std::vector<double> Blurred(std::vector<double> values) {
    for (int pass = 0; pass < 4; ++pass) {
        const bool across = pass % 2 == 0;
        std::vector<double> out(values.size());
        for (int y = 0; y < NIGHT_HEIGHT; ++y) {
            for (int x = 0; x < NIGHT_WIDTH; ++x) {
                double sum = 0;
                for (int k = -GLOW_RADIUS; k <= GLOW_RADIUS; ++k) {
                    const int sx = across ? x + k : x, sy = across ? y : y + k;
                    if (sx >= 0 && sy >= 0 && sx < NIGHT_WIDTH && sy < NIGHT_HEIGHT) sum += values[Offset(sx, sy)];
                }
                out[Offset(x, y)] = sum / (2 * GLOW_RADIUS + 1);
            }
        }
        values = std::move(out);
    }
    return values;
}

// The lettering in gold, paler at the top, over its glow; `strength` 0 (not yet) to 1.
void AddTitle(Painting& p, const std::vector<double>& letters, const std::vector<double>& glow, double strength) {
    if (strength <= 0) return;
    const double top = TITLE_BASELINE - 0.75 * TITLE_PIXEL_HEIGHT;
    for (int y = 0; y < NIGHT_HEIGHT; ++y) {
        const Colour ink = Mix(TITLE_TOP, TITLE_BOTTOM, std::clamp((y - top) / (TITLE_BASELINE - top), 0.0, 1.0));
        for (int x = 0; x < NIGHT_WIDTH; ++x) {
            p.Add(x, y, TITLE_GLOW * (glow[Offset(x, y)] * strength));
            p.Blend(x, y, ink, letters[Offset(x, y)] * strength);
        }
    }
}

}  // namespace

NightAnimation::NightAnimation(Lettering& lettering)
    : m_sky(PaintSkyGradient()), m_twinklers(ScatterStars(m_sky)), m_title(LetterTitle(lettering)),
      m_titleGlow(Blurred(m_title)) {}

Painting NightAnimation::Frame(int index) const {
    const double seconds = Seconds(index);
    Painting p = m_sky;
    AddTwinklers(p, m_twinklers, seconds);
    const MoonPlace moon = MoonAt(seconds);
    AddMoonlight(p, moon);
    PaintMoonDisc(p, moon);
    AddMeteorAt(p, seconds);
    PaintHills(p);
    AddWindows(p);
    AddTitle(p, m_title, m_titleGlow, Smoothstep(TITLE_FADE_START, TITLE_FADE_END, seconds));
    return p;
}

}  // namespace videos
