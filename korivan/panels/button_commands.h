// button_commands.h: what a press of a panel button does (its panel action, macro or sound).
#pragma once

#include "platform/api/win_types.h"

// Button index 0..29 of the panel was pressed.
void PressButton(HWND panel, INT index);
