/*
 * Stores a picture as one flat list, indexed by row * width + column, whose length is set at
 * construction. Single reads bend stray coordinates back inside through Wrap, while single writes
 * and block copies drop them. Accepted writes raise _version, which tells others that the pixels
 * changed.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/RenderTexture.h"

#include <algorithm>

Texture2D::Texture2D(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), Color::white())
{}

int Texture2D::Wrap(int coordinate, int size) const
{
    if (wrapMode == WrapMode::Clamp)
        return std::clamp(coordinate, 0, size - 1);
    // The remainder keeps the sign of the coordinate: -1 with size 4 gives -1, then 3, the last
    // pixel.
    const int wrapped = coordinate % size;
    return wrapped < 0 ? wrapped + size : wrapped;
}

Color Texture2D::GetPixel(int x, int y) const
{
    // Wrap needs a size of at least 1, for its division and its clamp range.
    if (_pixels.empty())
        return Color::clear();
    const int column = Wrap(x, _width);
    const int row = Wrap(y, _height);
    return _pixels[static_cast<size_t>(row) * static_cast<size_t>(_width) + static_cast<size_t>(column)];
}

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = color;
    ++_version;
}

void Texture2D::SetPixels(std::vector<Color> pixels)
{
    if (pixels.size() != _pixels.size())
        return;
    _pixels = std::move(pixels);
    ++_version;
}

void Texture2D::ReadPixels(int x, int y, int width, int height, int destX, int destY)
{
    const std::shared_ptr<RenderTexture> source = RenderTexture::active();
    if (!source || !source->IsCreated())
        return;
    const std::vector<Color32>& from = source->pixels();
    // Counts once for the whole copy, and also when clipping leaves no pixel to write.
    ++_version;
    // Wide enough that no sum of two ints overflows.
    for (long long row = 0; row < height; ++row) {
        // Source and target are clipped together, so a copy from row -2 leaves the first two
        // target rows as they were.
        const long long fromY = y + row;
        const long long toY = destY + row;
        if (fromY < 0 || fromY >= source->height() || toY < 0 || toY >= _height)
            continue;
        for (long long column = 0; column < width; ++column) {
            const long long fromX = x + column;
            const long long toX = destX + column;
            if (fromX < 0 || fromX >= source->width() || toX < 0 || toX >= _width)
                continue;
            _pixels[static_cast<size_t>(toY * _width + toX)] =
                static_cast<Color>(from[static_cast<size_t>(fromY * source->width() + fromX)]);
        }
    }
}
