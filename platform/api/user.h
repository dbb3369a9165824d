// user.h: everything USER offers, one header a concept: windows and classes, messages and the
// queue, geometry, painting, dialogs and controls, input, timers, properties, message boxes and
// the system menu, with the style bits and the cursors.
#pragma once

#include "platform/api/user_cursors.h"
#include "platform/api/user_dialogs.h"
#include "platform/api/user_geometry.h"
#include "platform/api/user_input.h"
#include "platform/api/user_menus.h"
#include "platform/api/user_messages.h"
#include "platform/api/user_msgbox.h"
#include "platform/api/user_paint.h"
#include "platform/api/user_props.h"
#include "platform/api/user_styles.h"
#include "platform/api/user_timers.h"
#include "platform/api/user_windows.h"
