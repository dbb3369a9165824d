// picture_render.h: `korivan-player render PICTURE -o OUT.png`: one BMP or GIF file shown as the
// title shows a full-screen picture, by the title's own call (DFSB), and the screen written as a
// PNG. The machine runs a viewer instance on a title of the player's own, which loads the library
// as any title does; the picture's folder is drive C:, so the library is handed C:\NAME.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/machine_config.h"

namespace player {

// 0 the screenshot was written; 1 otherwise, with a message: the library's own box text
// ("The bitmap file C:\NAME could not be loaded and displayed.") for a picture it refused, or why
// the machine could not run or the PNG could not be written.
int RenderPicture(const std::filesystem::path& picture, const std::filesystem::path& outPng,
                  platform::DisplayMode display, std::string& message);

}  // namespace player
