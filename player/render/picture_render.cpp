// picture_render.cpp: boots a machine with the chosen display, loads the library's module into it
// (its resources and, on palette displays, its palette), opens a panel-like topmost window
// over the whole screen and draws the picture the way the full-screen picture painter does.
// The window stands for a panel of an attached Viewer instance, so the picture's palette is kept
// by the instance record (and realised) until the screenshot is taken.
#include "player/render/picture_render.h"

#include <cstdio>
#include <filesystem>

#include "korivan/host/library_palette.h"
#include "korivan/host/library_state.h"
#include "korivan/host/library_strings.h"
#include "korivan/pictures/bmp_renderer.h"
#include "korivan/pictures/gif_renderer.h"
#include "korivan/panels/panel_record.h"
#include "korivan/resources/library_resources.h"
#include "korivan/shows/picture_painter.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/gdi/screen_access.h"
#include "platform/kernel/dos_path.h"
#include "platform/kernel/module_table.h"

namespace player {
namespace {

constexpr HINSTANCE RENDER_VIEWER_INSTANCE = 0x0E10;  // the instance the render panel belongs to
constexpr char RENDER_PANEL_CLASS[] = "KRV_RenderPanel";

// Draws the file as the picture painter does: a name holding ".BMP" anywhere is a BMP, else one
// holding ".GIF" a GIF (DOS names have no case); black when nothing was drawn.
WORD DrawPicture(HWND panel, HDC dc, const std::string& dosName) {
    std::string upper = platform::kernel::DosUpper(dosName);
    WORD drawn = 0;
    if (upper.find(".BMP") != std::string::npos) {
        drawn = DrawBmpFile(panel, dc, dosName.c_str());
    } else if (upper.find(".GIF") != std::string::npos) {
        drawn = DrawGifFile(panel, dc, dosName.c_str());
    }
    if (drawn == 0) {
        RECT client{};
        GetClientRect(panel, &client);
        PatBlt(dc, 0, 0, client.right, client.bottom, BLACKNESS);
    }
    return drawn;
}

std::string RefusalText(const std::string& name) {
    char format[128] = {};
    if (LoadLibraryString(STR_BITMAP_FILE_ERROR, format, sizeof format) == 0) return "cannot show " + name;
    std::string text(sizeof format + name.size(), '\0');
    int n = std::snprintf(text.data(), text.size(), format, name.c_str());
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

HWND OpenRenderPanel(HINSTANCE module) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = module;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = RENDER_PANEL_CLASS;
    RegisterClass(&wc);
    return CreateWindowEx(WS_EX_TOPMOST, RENDER_PANEL_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0, module,
                          nullptr);
}

// What the panel dialog hangs on its window: a record naming the panel's Viewer instance.
void HangPanelRecord(HWND panel) {
    HGLOBAL record = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(PanelRecord));
    auto* fields = record != 0 ? static_cast<PanelRecord*>(GlobalLock(record)) : nullptr;
    if (fields == nullptr) return;  // then the palette serves the drawing only
    fields->viewerInstance = RENDER_VIEWER_INSTANCE;
    GlobalUnlock(record);
    SetProp(panel, DIALOG_PROP, record);
}

}  // namespace

int RenderPicture(const std::filesystem::path& picture, const std::filesystem::path& outPng,
                  platform::DisplayMode display, std::string& message) {
    platform::MachineConfig config;
    config.display = display;
    std::error_code error;
    config.drives = {{'C', std::filesystem::absolute(picture, error).parent_path()}};
    config.currentDir = "C:\\";
    platform::Machine machine(config);

    const platform::kernel::ModuleImage image{korivan::LIBRARY_MODULE_NAME, nullptr, 0,
                                              korivan::libraryResources.entries, korivan::libraryResources.count};
    HINSTANCE module = platform::kernel::LoadModuleImage(image);
    // Of the library's start-up a picture needs only a clean state and the module handle, through
    // which the library finds its palette and message texts.
    ClearLibraryState();
    Library().moduleHandle = module;
    HWND panel = OpenRenderPanel(module);
    HDC dc = GetDC(panel);
    // What attaching an instance does on a palette display: build the library palette.
    if ((GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0) Library().libraryPalette = CreateLibraryPalette();
    InstanceSlot().viewerInstance = RENDER_VIEWER_INSTANCE;
    HangPanelRecord(panel);

    int result = 0;
    if (DrawPicture(panel, dc, "C:\\" + picture.filename().string()) == 0) {
        message = RefusalText(picture.string());
        result = 1;
    } else if (!platform::gdi::WriteScreenshotPng(outPng)) {
        message = "The screenshot " + outPng.string() + " could not be written.";
        result = 1;
    }

    ReleaseDC(panel, dc);
    if (HGLOBAL record = RemoveProp(panel, DIALOG_PROP); record != 0) GlobalFree(record);
    DestroyWindow(panel);
    HPALETTE picturePalette = InstanceSlot().picturePalette;
    if (picturePalette != 0 && picturePalette != NO_PALETTE_TO_REALISE) DeleteObject(picturePalette);
    InstanceSlot().picturePalette = 0;
    ReleaseLibraryPalette();
    ClearLibraryState();
    return result;
}

}  // namespace player
