// sdl_screen_window.h: the player's real window: shows the platform's screen, kept sharp by whole
// scale factors and in proportion (black bars in full screen), and turns the person's mouse and
// keyboard into the player's input events in screen coordinates and scenario key names.
// F11 toggles full screen and F12 asks for a screenshot; neither reaches the title. Closing the
// window is reported as a request, so that the title can be asked as Viewer would ask it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace player {

// The machine's mouse pointer as the window draws it over the screen: 32 x 32 pixels, each
// opaque black or white, see-through, or inverting what is under it, as a cursor's masks say.
struct PointerImage {
    static constexpr int SIZE = 32;
    std::vector<std::uint32_t> colour;  // SIZE x SIZE ARGB; alpha 0 where see-through or inverting
    std::vector<std::uint32_t> invert;  // SIZE x SIZE ARGB; opaque white where inverting
    int hotX = 0;
    int hotY = 0;
};

struct WindowEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, Key, CloseRequest, Screenshot };
    Kind kind = Kind::MouseMove;
    int x = 0;  // screen coordinates, for the mouse kinds
    int y = 0;
    bool rightButton = false;
    std::string key;  // for Key: a scenario key name such as "alt+tab", "escape", "a"
};

// The scenario key name for an SDL key with its modifiers ("ctrl+alt+delete", "shift+f4"), or ""
// for keys the title never sees (lone modifiers, F11, F12). Modifiers come in the order ctrl, alt,
// shift. Alt pressed and released alone is reported by the window as the key "alt".
std::string KeyNameFor(SDL_Keycode key, Uint16 modifiers);

class SdlScreenWindow {
public:
    // Opens a window titled `caption` (UTF-8) of width x height screen pixels, each shown as
    // scale x scale: by default the largest whole scale at which the window fits the desktop's
    // usable bounds (its frame aside), at least 1; full screen from the start when asked.
    static std::unique_ptr<SdlScreenWindow> Open(const std::string& caption, int width, int height,
                                                 std::optional<int> scale, bool fullScreen, std::string& error);
    ~SdlScreenWindow();
    SdlScreenWindow(const SdlScreenWindow&) = delete;
    SdlScreenWindow& operator=(const SdlScreenWindow&) = delete;

    // Shows an image of the screen: 0x00RRGGBB a pixel, rows top to bottom.
    void Present(const std::vector<std::uint32_t>& pixels);
    // Reads back, as red, green, blue triples, the screen image the window last drew from: what
    // went through the texture, at one pixel a screen pixel. False when the renderer cannot.
    bool ReadBack(std::vector<std::uint8_t>& rgb);
    // Everything the person did since the last call.
    std::vector<WindowEvent> TakeEvents();
    // The pointer drawn at the screen point (x, y) (its hot spot there); nullptr draws none.
    void SetPointer(const PointerImage* image, int x, int y);

private:
    SdlScreenWindow(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture, int width, int height)
        : m_window(window), m_renderer(renderer), m_texture(texture), m_width(width), m_height(height) {}
    void ToggleFullScreen();
    void DrawPointer();
    bool InScreen(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture;
    int m_width;
    int m_height;
    bool m_altAlone = false;  // Alt is down and no other key came since
    SDL_Texture* m_pointerColour = nullptr;
    SDL_Texture* m_pointerInvert = nullptr;
    bool m_pointerShown = false;
    SDL_Rect m_pointerRect{0, 0, PointerImage::SIZE, PointerImage::SIZE};
};

}  // namespace player
