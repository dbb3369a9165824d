// video_faces.h: the faces of the video control bar's switches: a pewter bar with a round lamp
// at its right end, dark in the off faces and red in the on faces, raised when up and sunken
// when down; and the full-screen switch's bar, which has no lamp but a small screen sign instead
// (that switch never shows a caption).
// Elsewhere: the plate itself (button_faces.h).
#pragma once

#include "tools/title_art/canvas.h"

namespace title_art {

enum class VideoFace { OffUp, OffDown, OnUp, OnDown, FullScreen };

constexpr int VIDEO_FACE_WIDTH = 98;
constexpr int VIDEO_FACE_HEIGHT = 26;

Canvas DrawVideoFace(VideoFace face);

}  // namespace title_art
