// panel_catalogue.h: the library's dialog templates as a title maker meets them, read from the
// resource script through korivan-rc's own parser: each template's panel number, its size and its
// controls in pixels at the standard font setting (as the machine converts dialog units), the
// numbers a title's macros give its buttons and hot spots, its descriptor's background, colour and
// tile, and what it is for (the comment written above it in the script).
// Elsewhere: writing it as Markdown (reference_markdown.h); the script's layout (korivan.rc).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/resource_compiler/script_model.h"

namespace panel_reference {

enum class ControlKind { Button, HotSpot, VideoSwitch, VideoWindow, Other };

struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct CatalogueControl {
    ControlKind kind = ControlKind::Other;
    std::string className;  // as the script names it
    std::uint16_t id = 0;
    int number = -1;  // a button's or hot spot's number in the macros (S, SHC...); -1 for none
    PixelRect rect;   // in the panel's client area
};

// A panel descriptor's header (the words before its buttons).
struct PanelDescriptor {
    std::uint16_t id = 0;
    int designWidth = 0, designHeight = 0;  // pixels of the 640 x 480 layout
    int background = 0;                     // a "DATA" picture id, or one of the BACKGROUND_ codes
    bool backgroundInLibrary = false;       // a "DATA" resource of that id exists
    int red = 0, green = 0, blue = 0;       // the panel colour
    int tile = 0;                           // a "DATA" id laid over the panel as it goes, -1, or TILE_FULL_SCREEN
};

struct CatalogueTemplate {
    std::uint16_t templateId = 0;
    int panel = -1;           // 1..33; -1 for a template that is no panel (the video control bar)
    std::string description;  // the comment above it, without its "Panel N: "
    int unitsWidth = 0, unitsHeight = 0;
    PixelRect size;
    std::vector<CatalogueControl> controls;
    std::optional<PanelDescriptor> descriptor;  // panels only
};

// Every DIALOG of the script, in script order.
std::vector<CatalogueTemplate> ReadCatalogue(const rc::Script& script);

}  // namespace panel_reference
