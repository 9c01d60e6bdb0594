#pragma once

#include "engine/render/gl/RgbaImage.h"

#include <string>

// Reads back what the current OpenGL context has drawn (the bound framebuffer; a window's back
// buffer before it is shown).
class FrameCapture
{
public:
    // The lower-left width x height pixels.
    static RgbaImage ReadPixels(int width, int height);
    // The screen-sized picture as a PNG file; false, with the reason logged, when it cannot be written.
    static bool WritePng(const std::string& path);
};
