// run_stage.cpp: the screenshot every stage can take, of the machine's screen itself.
#include "player/run/run_stage.h"

#include "platform/gdi/screen_access.h"

namespace player {

bool RunStage::WriteScreenshot(std::FILE* file) { return platform::gdi::WriteScreenshotPng(file); }

}  // namespace player
