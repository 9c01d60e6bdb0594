/*
 * Holds a block of colours that exists from Create until Release, and one program-wide weak
 * reference to the texture that reads use, which does not keep that texture alive.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstddef>

namespace {
std::weak_ptr<RenderTexture>& Active()
{
    static std::weak_ptr<RenderTexture> active;
    return active;
}
} // namespace

RenderTexture::RenderTexture(int width, int height) : _width(std::max(width, 0)), _height(std::max(height, 0))
{}

void RenderTexture::SetSize(int width, int height)
{
    // A new size here would break the match between _width × _height and the length of _pixels.
    if (_created)
        return;
    _width = std::max(width, 0);
    _height = std::max(height, 0);
}

bool RenderTexture::Create()
{
    if (_width == 0 || _height == 0)
        return false;
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color32{});
    _created = true;
    return true;
}

void RenderTexture::Release()
{
    _pixels.clear();
    // clear alone keeps the memory allocated.
    _pixels.shrink_to_fit();
    _created = false;
}

void RenderTexture::SetPixels(std::vector<Color32> pixels)
{
    if (_created && pixels.size() == _pixels.size())
        _pixels = std::move(pixels);
}

std::shared_ptr<RenderTexture> RenderTexture::active()
{
    return Active().lock();
}

void RenderTexture::SetActive(const std::shared_ptr<RenderTexture>& texture)
{
    Active() = texture;
}
