#pragma once

#include "engine/math/Color32.h"

#include <memory>
#include <vector>

// A picture that a camera draws into in place of the screen. The drawing backend writes each frame
// the camera draws into it, rows from the bottom up; Texture2D::ReadPixels copies it from the active one.
class RenderTexture
{
public:
    // Negative sizes count as zero.
    RenderTexture(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // Ignored while created: release first. Negative sizes count as zero.
    void SetSize(int width, int height);

    // Holds a clear picture of the size from now on; false, and nothing held, for an empty size.
    bool Create();
    void Release();
    bool IsCreated() const { return _created; }

    // width × height colours while created, none otherwise.
    const std::vector<Color32>& pixels() const { return _pixels; }
    // For the drawing backend; ignored unless created and exactly width × height colours.
    void SetPixels(std::vector<Color32> pixels);

    // The render texture that reads take their pixels from; none once it is gone.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(const std::shared_ptr<RenderTexture>& texture);

private:
    int _width;
    int _height;
    bool _created = false;
    std::vector<Color32> _pixels;
};
