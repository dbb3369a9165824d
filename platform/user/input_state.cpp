// input_state.cpp: a machine's input starts with nothing captured, focused or active.
#include "platform/user/input_state.h"

namespace platform::user {

InputState::InputState() = default;

}  // namespace platform::user
