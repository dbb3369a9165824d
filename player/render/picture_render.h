// picture_render.h: `korivan-player render PICTURE -o OUT.png`: one BMP or GIF file drawn as the
// title shows a full-screen picture (a 640 x 480 topmost panel, black, the picture centred with
// its own palette, by the library's own readers) and the screen written as a PNG.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/machine_config.h"

namespace player {

// 0 the screenshot was written; 1 the picture was refused, with the library's own message
// ("The bitmap file %s could not be loaded and displayed.", the name as given) in `message`, or
// the PNG could not be written, with a message saying so. The picture is read as C:\NAME with drive C: mapped
// to its folder; a name ending in .BMP or .GIF, in any case, picks the reader.
int RenderPicture(const std::filesystem::path& picture, const std::filesystem::path& outPng,
                  platform::DisplayMode display, std::string& message);

}  // namespace player
