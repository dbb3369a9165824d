// dialog_units.h: dialog base units and the conversion of template dialog units to pixels.
// Base units come from the machine's font setting and the template's font, not from measuring
// glyphs, so layouts are the same whether or not font files are installed. At the standard
// setting the 8-point dialog font gives 7 x 13, so a 366 x 296 template is 641 x 481 pixels, the
// 640 x 480 design within 1 %; the large setting is the standard one at 120 instead of 96 dpi.
// Elsewhere: reading templates (platform/kernel/dialog_template.h), creating dialogs
// (dialog_manager.h).
#pragma once

#include "platform/api/win_types.h"
#include "platform/core/machine_config.h"

namespace platform::user {

struct BaseUnits {
    int x = 0;  // pixels per 4 horizontal dialog units
    int y = 0;  // pixels per 8 vertical dialog units
};

// The base units of a template with DS_SETFONT at that point size (8 is the usual dialog font;
// other sizes scale in proportion, rounded, at least 1), or of the system font for a template
// without a font (pointSize 0).
BaseUnits DialogBaseUnits(FontSetting setting, int pointSize);

// x * baseX / 4 and y * baseY / 8, rounded to the nearest pixel (halves away from zero) as
// MapDialogRect does with MulDiv, as 16-bit coordinates.
INT DialogUnitsToPixelsX(int units, const BaseUnits& base);
INT DialogUnitsToPixelsY(int units, const BaseUnits& base);
RECT DialogRectToPixels(int x, int y, int cx, int cy, const BaseUnits& base);

// The pixel height of a font of that point size on the screen of that setting (96 or 120 dpi),
// as a negative LOGFONT height (a character height).
int FontHeightForPoints(FontSetting setting, int pointSize);

}  // namespace platform::user
