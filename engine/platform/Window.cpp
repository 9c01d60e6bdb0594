/*
 * Opens the game's window and its OpenGL context, and hands both over as one owning object, or
 * null. Open fills the Window in step by step, so the destructor can release whatever exists when
 * a later step fails. On success it also passes the drawable size and the display's DPI to Screen.
 */
#include "engine/platform/Window.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace {
std::unique_ptr<Window> Fail(std::string_view what)
{
    // The return value is built before the caller's half-made window is destroyed, so SDL_GetError
    // is read before the clean-up calls into SDL.
    Debug::LogError(Format("Cannot open the window: {0} ({1})", what, SDL_GetError()));
    return nullptr;
}
} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail("no video");
    // From here on the destructor balances the successful SDL_InitSubSystem on every way out.
    std::unique_ptr<Window> window(new Window());
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The mesh outlines mark their figures in it.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(options.width, 1), std::max(options.height, 1),
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->_window == nullptr)
        return Fail("no window");
    window->_context = SDL_GL_CreateContext(window->_window);
    if (window->_context == nullptr)
        return Fail("no OpenGL 3.3 core context");
    SDL_GL_MakeCurrent(window->_window, window->_context);
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0)
        Debug::Log("The display does not wait for vertical sync; the frame limiter paces the frames");
    if (!options.vsync)
        SDL_GL_SetSwapInterval(0);

    int width = 0;
    int height = 0;
    // Pixels, which can outnumber the requested size on a high-DPI display: 1280x720 at a scale of
    // 2 gives 2560x1440.
    SDL_GL_GetDrawableSize(window->_window, &width, &height);
    Screen::SetResolution(width, height);
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window->_window), &dpi, nullptr, nullptr) == 0)
        Screen::SetDpi(dpi);
    return window;
}

Window::~Window()
{
    if (_context != nullptr)
        SDL_GL_DeleteContext(_context);
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present()
{
    SDL_GL_SwapWindow(_window);
}
