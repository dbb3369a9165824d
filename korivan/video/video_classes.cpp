// video_classes.cpp: the video window procedures are not part of the library yet, so neither
// class is registered: the answer says so, and start-up ignores it.
#include "korivan/video/video_classes.h"

WORD RegisterVideoClasses(HMODULE) { return 0; }
