// user_state.cpp: bringing USER up on a machine (system classes, the desktop, the palette
// listener) and down again (windows dropped without messages, DCs closed, listener cleared).
#include "platform/user/user_state.h"

#include "platform/api/kernel_tasks.h"
#include "platform/api/user_paint.h"
#include "platform/core/system.h"
#include "platform/gdi/window_dc.h"
#include "platform/user/dialog_table.h"
#include "platform/user/input_state.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/system_classes.h"
#include "platform/user/system_menu.h"
#include "platform/user/timers.h"
#include "platform/user/window_class.h"
#include "platform/user/window_lifecycle.h"
#include "platform/user/window_manager.h"

namespace platform::user {

UserState::UserState(System& system)
    : m_system(system),
      m_classes(std::make_unique<ClassRegistry>()),
      m_windows(std::make_unique<WindowManager>()),
      m_queue(std::make_unique<MessageQueue>(GetCurrentTask())),
      m_timers(std::make_unique<TimerTable>()),
      m_paint(std::make_unique<PaintState>()) {
    RegisterSystemClasses(*m_classes);
    CreateDesktop(*this, m_system.Config().screenWidth, m_system.Config().screenHeight);
    m_input = std::make_unique<InputState>();
    m_dialogs = std::make_unique<DialogTable>();
    m_menus = std::make_unique<MenuTable>();
    m_answers = std::make_unique<MessageBoxAnswers>();
    gdi::SetPaletteChangedListener(SendPaletteChanged);
}

UserState::~UserState() {
    gdi::SetPaletteChangedListener(nullptr);
    // Not through User(): the machine is already letting go of this state.
    for (const OpenDC& dc : m_paint->open) gdi::CloseWindowDC(dc.hdc);
}

UserState& User() { return Sys().User(); }

}  // namespace platform::user
