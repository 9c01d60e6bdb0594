/*
 * Reads the bottom-left block of the framebuffer as RGBA bytes, turns it into rows running from
 * the top down, and writes a screen-sized block as a PNG.
 */
#include "engine/render/gl/FrameCapture.h"

#include "engine/core/Screen.h"
#include "engine/render/gl/PngFile.h"

#include <epoxy/gl.h>

#include <algorithm>

RgbaImage FrameCapture::ReadPixels(int width, int height)
{
    RgbaImage image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    const size_t row = static_cast<size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<size_t>(image.height));
    // A zero or negative side gives an image without pixels, and GL is not called.
    if (bottomUp.empty())
        return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.pixels.resize(bottomUp.size());
    // GL delivers the bottom row first: with a height of 3, output row 0 comes from row 2 of
    // bottomUp.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(bottomUp.begin() +
                        static_cast<std::ptrdiff_t>(row * static_cast<size_t>(image.height - 1 - y)),
                    row, image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    return image;
}

bool FrameCapture::WritePng(const std::string& path)
{
    return PngFile::Write(path, ReadPixels(Screen::width(), Screen::height()));
}
