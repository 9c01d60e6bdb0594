#pragma once

#include "engine/math/Color.h"

#include <string>
#include <vector>

// A picture held as colours on the CPU, rows from the bottom up. The drawing backend uploads it.
class Texture2D
{
public:
    enum class WrapMode
    {
        Repeat,
        Clamp,
    };

    // Negative sizes count as zero.
    Texture2D(int width, int height);

    std::string name;
    WrapMode wrapMode = WrapMode::Repeat;

    int width() const { return _width; }
    int height() const { return _height; }

    // Coordinates outside the picture follow the wrap mode; an empty picture reads clear.
    Color GetPixel(int x, int y) const;
    // Outside the picture the write is ignored.
    void SetPixel(int x, int y, const Color& color);
    // Row after row from the bottom row, `width` colours a row.
    const std::vector<Color>& GetPixels() const { return _pixels; }
    // Ignored unless it holds exactly width × height colours.
    void SetPixels(std::vector<Color> pixels);
    // Copies the rectangle at (x, y) of the active render texture to (destX, destY) here, both from
    // the bottom-left corner; pixels outside either picture are skipped, and with no active render
    // texture nothing changes.
    void ReadPixels(int x, int y, int width, int height, int destX, int destY);

    // Grows on every change of the pixels, so the backend knows when to upload again.
    unsigned long long changeVersion() const { return _version; }

private:
    int Wrap(int coordinate, int size) const;

    int _width;
    int _height;
    std::vector<Color> _pixels;
    unsigned long long _version = 0;
};
