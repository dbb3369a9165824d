// dialog_units.cpp: the base-unit table of the two font settings and the unit conversion.
#include "platform/user/dialog_units.h"

#include <algorithm>

namespace platform::user {

namespace {

struct SettingUnits {
    BaseUnits dialogFont;  // the 8-point dialog font
    BaseUnits systemFont;  // templates without DS_SETFONT
    int dpi;
};

constexpr int DIALOG_FONT_POINTS = 8;

// Standard: 96 dpi; large: 120 dpi, each base unit 1.25 times the standard one, rounded.
constexpr SettingUnits STANDARD_UNITS{{7, 13}, {8, 16}, 96};
constexpr SettingUnits LARGE_UNITS{{9, 16}, {10, 20}, 120};

const SettingUnits& UnitsOf(FontSetting setting) {
    return setting == FontSetting::Large ? LARGE_UNITS : STANDARD_UNITS;
}

int ScaleRounded(int value, int numerator, int denominator) {
    return std::max(1, (value * numerator + denominator / 2) / denominator);
}

// Coordinates stay 16-bit; a template's values already are, so only the product can overflow.
INT ClampToInt16(long value) {
    return static_cast<INT>(std::clamp<long>(value, -32768, 32767));
}

// units * base / divisor rounded to the nearest pixel, halves away from zero, as MulDiv rounds.
long MulDivRounded(int units, int base, int divisor) {
    long product = static_cast<long>(units) * base;
    return (product + (product >= 0 ? divisor / 2 : -divisor / 2)) / divisor;
}

}  // namespace

BaseUnits DialogBaseUnits(FontSetting setting, int pointSize) {
    const SettingUnits& units = UnitsOf(setting);
    if (pointSize <= 0) return units.systemFont;
    // A point size beyond any real font is capped so the products stay small.
    int points = std::min(pointSize, 144);
    return {ScaleRounded(units.dialogFont.x, points, DIALOG_FONT_POINTS),
            ScaleRounded(units.dialogFont.y, points, DIALOG_FONT_POINTS)};
}

INT DialogUnitsToPixelsX(int units, const BaseUnits& base) {
    return ClampToInt16(MulDivRounded(units, base.x, 4));
}

INT DialogUnitsToPixelsY(int units, const BaseUnits& base) {
    return ClampToInt16(MulDivRounded(units, base.y, 8));
}

RECT DialogRectToPixels(int x, int y, int cx, int cy, const BaseUnits& base) {
    INT left = DialogUnitsToPixelsX(x, base);
    INT top = DialogUnitsToPixelsY(y, base);
    return {left, top, ClampToInt16(static_cast<long>(left) + DialogUnitsToPixelsX(cx, base)),
            ClampToInt16(static_cast<long>(top) + DialogUnitsToPixelsY(cy, base))};
}

int FontHeightForPoints(FontSetting setting, int pointSize) {
    int points = std::clamp(pointSize, 1, 144);
    return -((points * UnitsOf(setting).dpi + 36) / 72);
}

}  // namespace platform::user
