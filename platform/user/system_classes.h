// system_classes.h: the window classes every machine has from boot: the desktop ("#32769"),
// dialogs ("#32770"), "Button" and "Static". GetClassInfo with instance 0 finds them, so a
// program may register a copy of a system class with a procedure of its own.
// Elsewhere: the button and static controls and the dialog manager define their procedures.
#pragma once

#include "platform/api/user_windows.h"

namespace platform::user {

class ClassRegistry;

constexpr const char* DESKTOP_CLASS = "#32769";
constexpr const char* DIALOG_CLASS = "#32770";

void RegisterSystemClasses(ClassRegistry& classes);

}  // namespace platform::user
