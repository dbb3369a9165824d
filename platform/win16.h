// win16.h: everything the library may call of the platform, in one include, as a Windows 3.1
// program includes its system header. Each service declares its own part in platform/api/.
#pragma once

#include "platform/api/win_types.h"
#include "platform/api/kernel_atoms.h"
#include "platform/api/kernel_files.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/kernel_resources.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/kernel_tasks.h"
#include "platform/api/gdi.h"
#include "platform/api/user_cursors.h"
#include "platform/api/user_styles.h"
