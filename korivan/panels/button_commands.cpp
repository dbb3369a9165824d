// button_commands.cpp: buttons get their commands from the button-command operations, which are
// not part of the library yet; until they are, no button has a command and a press does nothing.
#include "korivan/panels/button_commands.h"

void PressButton(HWND, INT) {}
