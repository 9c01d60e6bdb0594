#pragma once

#include "engine/platform/WindowOptions.h"

#include <memory>

struct SDL_Window;

// The game's resizable SDL window with its OpenGL 3.3 core context, which is current while the
// window is open. The screen size follows its drawable surface.
class Window
{
public:
    // None, with the reason logged, when there is no display or no such context.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows the frame drawn since the last call (waiting for the display's refresh with vsync).
    void Present();

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
