#pragma once

#include "engine/math/Color32.h"

#include <vector>

// A framebuffer of its own that a camera with a target texture is drawn into, resized to each
// target; the backend reads the picture back into the target. Use it while its context is current.
class GLRenderTarget
{
public:
    GLRenderTarget();
    ~GLRenderTarget();
    GLRenderTarget(const GLRenderTarget&) = delete;
    GLRenderTarget& operator=(const GLRenderTarget&) = delete;

    // Binds it, at this size, as the framebuffer to draw into.
    void Bind(int width, int height);
    // What was drawn since Bind, rows from the bottom up.
    std::vector<Color32> ReadPixels() const;

private:
    unsigned int _framebuffer = 0;
    unsigned int _colour = 0;
    // Depth with a stencil, which the mesh outlines use.
    unsigned int _depth = 0;
    int _width = 0;
    int _height = 0;
};
