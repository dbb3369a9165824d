// low_memory_warning.h: the low-memory warning, shown at most once per library load.
#pragma once

// The first call shows string 3 in a system-modal box captioned with string 1; later calls, and
// a first call whose strings cannot be loaded, show nothing.
void WarnLowMemory();
