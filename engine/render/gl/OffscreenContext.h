#pragma once

#include <memory>

// An OpenGL 3.3 core context with no window and no display (EGL on Mesa's surfaceless platform),
// drawing into a framebuffer of its own: for screenshots, the texture tool and tests. It is current
// and its framebuffer bound from creation on.
class OffscreenContext
{
public:
    // None, with the reason logged, when EGL cannot make such a context here.
    static std::unique_ptr<OffscreenContext> Create(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    // Sides below one pixel are raised to one. The picture is lost.
    void Resize(int width, int height);
    void MakeCurrent();

private:
    OffscreenContext() = default;
    void AllocateStorage();

    void* _display = nullptr;
    void* _context = nullptr;
    unsigned int _framebuffer = 0;
    unsigned int _colour = 0;
    // Depth with a stencil, which the mesh outlines use.
    unsigned int _depth = 0;
    int _width = 1;
    int _height = 1;
};
