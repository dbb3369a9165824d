// flags.h: the instance's named flags, global atoms that live while the instance runs.
#pragma once

#include "korivan/host/library_state.h"

// Deletes every flag atom of the instance and empties its table, as detach does.
void DeleteInstanceFlags(InstanceRecord& instance);
