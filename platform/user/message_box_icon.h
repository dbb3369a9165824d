// message_box_icon.h: the four message-box icons (stop, question, exclamation, information),
// drawn in code in the classic 32 x 32 style, since the machine carries no icon resources.
// Elsewhere: the box that shows them (message_box_window.h).
#pragma once

#include "platform/api/win_types.h"

namespace platform::user {

enum class MessageBoxIcon { None, Hand, Question, Exclamation, Asterisk };

constexpr int MESSAGE_BOX_ICON_SIZE = 32;

// The icon MB_ICONHAND...MB_ICONASTERISK asks for; None for any other icon bits.
MessageBoxIcon IconOfStyle(UINT style);
// Draws the icon with its top-left corner at (x, y); pixels outside its shape are left alone.
void DrawMessageBoxIcon(HDC hdc, int x, int y, MessageBoxIcon icon);

}  // namespace platform::user
