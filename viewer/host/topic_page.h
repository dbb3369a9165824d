// topic_page.h: the page a topic window shows for its topic: the background, the heading centred
// at the top in a large face, and the paragraphs below it, word-wrapped between margins.
// Invariants: colours are palette-relative, through a logical palette of the page's colours kept
// on the topic window and realised in the background, so the library's palette (realised in the
// foreground on the main window) keeps its slots and the page takes free ones or the nearest.
// Elsewhere: which topic a window shows (viewer_instance.h), the window procedure (viewer_windows.cpp).
#pragma once

#include "platform/api/win_types.h"
#include "viewer/title/title.h"

namespace viewer {

// Paints the page of `topic` (nullptr: an empty white page) on `hdc`, a paint DC of `window`.
void PaintTopicPage(HWND window, HDC hdc, const Topic* topic);
// Deletes what the page keeps on the window (its palette); called as the window is destroyed.
void ReleaseTopicPage(HWND window);

}  // namespace viewer
