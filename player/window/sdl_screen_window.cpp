// sdl_screen_window.cpp: the SDL2 window, renderer and texture, and the translation of events.
#include "player/window/sdl_screen_window.h"

#include <algorithm>
#include <cctype>
#include <clocale>

namespace player {

namespace {

std::string BaseKeyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>(key));
    if (key >= SDLK_F1 && key <= SDLK_F10) return "f" + std::to_string(key - SDLK_F1 + 1);
    switch (key) {
        case SDLK_ESCAPE: return "escape";
        case SDLK_SPACE: return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_TAB: return "tab";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_HOME: return "home";
        case SDLK_END: return "end";
        case SDLK_PAGEUP: return "pageup";
        case SDLK_PAGEDOWN: return "pagedown";
        case SDLK_INSERT: return "insert";
        case SDLK_DELETE: return "delete";
        default: return "";
    }
}

bool IsAlt(SDL_Keycode key) { return key == SDLK_LALT || key == SDLK_RALT; }

// Why no display took the window: none is named, or the one named could not be reached.
std::string NoDisplayReason() {
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    bool namedX11 = x11 != nullptr && x11[0] != '\0';
    bool namedWayland = wayland != nullptr && wayland[0] != '\0';
    if (!namedX11 && !namedWayland) return "no display to show it on (DISPLAY or WAYLAND_DISPLAY is not set)";
    std::string named = namedX11 ? std::string("DISPLAY=") + x11 : std::string();
    if (namedWayland) named += (named.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland;
    return "the display could not be reached (" + named + ")";
}

// Xlib makes a window's title into what window managers read (WM_NAME, _NET_WM_NAME) through
// the C library's character types: under the "C" locale the player runs in, a title beyond ASCII
// (the caption's dash) is refused or garbled. The UTF-8 ones serve while the window is made.
class Utf8CharacterTypes {
public:
    Utf8CharacterTypes() : m_was(std::setlocale(LC_CTYPE, nullptr)) { std::setlocale(LC_CTYPE, "C.UTF-8"); }
    ~Utf8CharacterTypes() { std::setlocale(LC_CTYPE, m_was.c_str()); }
    Utf8CharacterTypes(const Utf8CharacterTypes&) = delete;
    Utf8CharacterTypes& operator=(const Utf8CharacterTypes&) = delete;

private:
    std::string m_was;
};

// The largest whole scale at which the screen fits the usable part of the first display.
int FittingScale(int width, int height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(1, std::min(usable.w / width, usable.h / height));
}

}  // namespace

std::string KeyNameFor(SDL_Keycode key, Uint16 modifiers) {
    bool ctrl = modifiers & KMOD_CTRL;
    bool alt = modifiers & KMOD_ALT;
    bool shift = modifiers & KMOD_SHIFT;
    std::string base = BaseKeyName(key);
    if (base.empty()) return "";
    std::string name;
    if (ctrl) name += "ctrl+";
    if (alt) name += "alt+";
    if (shift) name += "shift+";
    return name + base;
}

std::unique_ptr<SdlScreenWindow> SdlScreenWindow::Open(const std::string& caption, int width, int height,
                                                       std::optional<int> scale, bool fullScreen, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to a window nobody can see or close; that is no window,
    // unless someone asked for that driver by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = NoDisplayReason();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The title's own Alt+Tab and Ctrl+Esc handling is part of what is being preserved.
    SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
    int shown = scale.value_or(FittingScale(width, height));
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    {
        // The renderer may make the window again (for OpenGL), titling it again.
        Utf8CharacterTypes utf8;
        window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * shown,
                                  height * shown, flags);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    }
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height)
                 : nullptr;
    if (!texture) {
        error = SDL_GetError();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Logical size with integer scaling: pixels stay square and sharp at any window size, and
    // mouse positions arrive in screen coordinates.
    SDL_RenderSetLogicalSize(renderer, width, height);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    // The machine's own pointer is drawn over the screen (the title's cursors are part of it).
    SDL_ShowCursor(SDL_DISABLE);
    return std::unique_ptr<SdlScreenWindow>(new SdlScreenWindow(window, renderer, texture, width, height));
}

SdlScreenWindow::~SdlScreenWindow() {
    if (m_pointerColour) SDL_DestroyTexture(m_pointerColour);
    if (m_pointerInvert) SDL_DestroyTexture(m_pointerInvert);
    SDL_DestroyTexture(m_texture);
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    // SDL's video stays up to the process's end: quitting it unloads the X11 libraries it opened,
    // whose process-long memory a leak checker then reports with no library to name.
}

void SdlScreenWindow::Present(const std::vector<std::uint32_t>& pixels) {
    if (pixels.size() >= static_cast<std::size_t>(m_width) * m_height)
        SDL_UpdateTexture(m_texture, nullptr, pixels.data(), m_width * 4);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    DrawPointer();
    SDL_RenderPresent(m_renderer);
}

void SdlScreenWindow::SetPointer(const PointerImage* image, int x, int y) {
    m_pointerShown = image != nullptr;
    if (!image) return;
    m_pointerRect.x = x - image->hotX;
    m_pointerRect.y = y - image->hotY;
    if (!m_pointerColour) {
        m_pointerColour = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                            PointerImage::SIZE, PointerImage::SIZE);
        m_pointerInvert = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                            PointerImage::SIZE, PointerImage::SIZE);
        if (m_pointerColour) SDL_SetTextureBlendMode(m_pointerColour, SDL_BLENDMODE_BLEND);
        // White drawn as 1 - destination: the screen under the pointer, inverted.
        SDL_BlendMode invert = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        if (m_pointerInvert && SDL_SetTextureBlendMode(m_pointerInvert, invert) != 0) {
            // A renderer without custom blending shows inverting pixels as see-through.
            SDL_DestroyTexture(m_pointerInvert);
            m_pointerInvert = nullptr;
        }
    }
    if (m_pointerColour) SDL_UpdateTexture(m_pointerColour, nullptr, image->colour.data(), PointerImage::SIZE * 4);
    if (m_pointerInvert) SDL_UpdateTexture(m_pointerInvert, nullptr, image->invert.data(), PointerImage::SIZE * 4);
}

void SdlScreenWindow::DrawPointer() {
    if (!m_pointerShown) return;
    if (m_pointerInvert) SDL_RenderCopy(m_renderer, m_pointerInvert, nullptr, &m_pointerRect);
    if (m_pointerColour) SDL_RenderCopy(m_renderer, m_pointerColour, nullptr, &m_pointerRect);
}

bool SdlScreenWindow::ReadBack(std::vector<std::uint8_t>& rgb) {
    SDL_Texture* target =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_TARGET, m_width, m_height);
    if (target == nullptr) return false;
    rgb.assign(static_cast<std::size_t>(m_width) * m_height * 3, 0);
    // Drawn to a target of the screen's own size, so no scaling or bars come into the picture.
    SDL_RenderSetLogicalSize(m_renderer, 0, 0);
    bool ok = SDL_SetRenderTarget(m_renderer, target) == 0 && SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr) == 0 &&
              SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), m_width * 3) == 0;
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
    SDL_DestroyTexture(target);
    return ok;
}

void SdlScreenWindow::ToggleFullScreen() {
    bool full = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::vector<WindowEvent> SdlScreenWindow::TakeEvents() {
    std::vector<WindowEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        WindowEvent out;
        switch (e.type) {
            case SDL_QUIT:
                out.kind = WindowEvent::Kind::CloseRequest;
                events.push_back(out);
                break;
            case SDL_MOUSEMOTION:
                if (!InScreen(e.motion.x, e.motion.y)) break;
                out.kind = WindowEvent::Kind::MouseMove;
                out.x = e.motion.x;
                out.y = e.motion.y;
                events.push_back(out);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
                if (!InScreen(e.button.x, e.button.y)) break;
                out.kind = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::MouseDown : WindowEvent::Kind::MouseUp;
                out.x = e.button.x;
                out.y = e.button.y;
                out.rightButton = e.button.button == SDL_BUTTON_RIGHT;
                events.push_back(out);
                break;
            case SDL_KEYUP:
                // Alt pressed and released with nothing between is the menu key, as in Windows.
                if (IsAlt(e.key.keysym.sym) && m_altAlone) {
                    out.kind = WindowEvent::Kind::Key;
                    out.key = "alt";
                    events.push_back(out);
                }
                m_altAlone = false;
                break;
            case SDL_KEYDOWN:
                if (IsAlt(e.key.keysym.sym)) {
                    m_altAlone = !e.key.repeat && !(e.key.keysym.mod & (KMOD_CTRL | KMOD_SHIFT));
                    break;
                }
                m_altAlone = false;
                if (e.key.keysym.sym == SDLK_F11) {
                    if (!e.key.repeat) ToggleFullScreen();
                    break;
                }
                if (e.key.keysym.sym == SDLK_F12) {
                    out.kind = WindowEvent::Kind::Screenshot;
                    if (!e.key.repeat) events.push_back(out);
                    break;
                }
                out.kind = WindowEvent::Kind::Key;
                out.key = KeyNameFor(e.key.keysym.sym, e.key.keysym.mod);
                if (!out.key.empty()) events.push_back(out);
                break;
            default:
                break;
        }
    }
    return events;
}

}  // namespace player
