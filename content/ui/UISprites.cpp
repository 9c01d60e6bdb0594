#include "content/ui/UISprites.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {
constexpr float kRimPixels = 2.0f;
constexpr float kLipPixels = 4.0f;
// The picture's middle, between the corners, that a sliced image stretches.
constexpr int kMiddlePixels = 4;
constexpr int kDiscPixels = 96;

// A rounded rectangle filling a picture of `width` x `height` pixels.
struct Shape
{
    int width;
    int height;
    float radius;

    // How far the point lies outside the shape, in pixels (negative inside).
    float OutsideBy(float px, float py) const
    {
        const float halfWidth = static_cast<float>(width) * 0.5f;
        const float halfHeight = static_cast<float>(height) * 0.5f;
        const float dx = std::fabs(px - halfWidth) - (halfWidth - radius);
        const float dy = std::fabs(py - halfHeight) - (halfHeight - radius);
        const float outsideCorner =
            std::sqrt(std::max(dx, 0.0f) * std::max(dx, 0.0f) + std::max(dy, 0.0f) * std::max(dy, 0.0f));
        return outsideCorner + std::min(std::max(dx, dy), 0.0f) - radius;
    }
};

// The grey of a pixel inside the shape, from its place (pixel centres, y up).
using Shade = std::function<float(const Shape& shape, float x, float y)>;

std::shared_ptr<Texture2D> Draw(const char* name, const Shape& shape, const Shade& shade)
{
    auto texture = std::make_shared<Texture2D>(shape.width, shape.height);
    texture->name = name;
    texture->wrapMode = Texture2D::WrapMode::Clamp;
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(shape.width) * static_cast<size_t>(shape.height));
    for (int row = 0; row < shape.height; ++row)
        for (int column = 0; column < shape.width; ++column) {
            const float x = static_cast<float>(column) + 0.5f;
            const float y = static_cast<float>(row) + 0.5f;
            const float grey = shade(shape, x, y);
            // Half a pixel of soft edge either side of the outline.
            pixels.push_back({grey, grey, grey, Mathf::Clamp01(0.5f - shape.OutsideBy(x, y))});
        }
    texture->SetPixels(std::move(pixels));
    return texture;
}

float PanelShade(const Shape& shape, float x, float y)
{
    return shape.OutsideBy(x, y) > -kRimPixels ? 1.0f : 0.86f;
}

// Lighter towards the top, with a darker lip where the shape raised by the lip's height ends.
float ButtonShade(const Shape& shape, float x, float y)
{
    if (shape.OutsideBy(x, y - kLipPixels) > 0.0f)
        return 0.6f;
    if (shape.OutsideBy(x, y) > -kRimPixels)
        return 1.0f;
    return Mathf::Lerp(0.84f, 0.98f, y / static_cast<float>(shape.height));
}

std::shared_ptr<const Sprite> Sliced(const char* name, int radius, const Shade& shade)
{
    const int side = 2 * radius + kMiddlePixels;
    const auto border = static_cast<float>(radius);
    return std::make_shared<const Sprite>(name, Draw(name, {side, side, border}, shade),
                                          SpriteBorder{border, border, border, border});
}

// Every radius is made once; the lip needs a little room.
std::shared_ptr<const Sprite> Kept(std::map<int, std::shared_ptr<const Sprite>>& made, const char* name,
                                   int radius, const Shade& shade)
{
    const int size = std::max(radius, static_cast<int>(kLipPixels) + 2);
    auto [entry, isNew] = made.try_emplace(size);
    if (isNew)
        entry->second = Sliced(name, size, shade);
    return entry->second;
}
} // namespace

std::shared_ptr<const Sprite> UISprites::Panel(int radius)
{
    static std::map<int, std::shared_ptr<const Sprite>> made;
    return Kept(made, "Panel", radius, &PanelShade);
}

std::shared_ptr<const Sprite> UISprites::Button(int radius)
{
    static std::map<int, std::shared_ptr<const Sprite>> made;
    return Kept(made, "Button", radius, &ButtonShade);
}

std::shared_ptr<const Sprite> UISprites::Disc()
{
    constexpr float kHalf = kDiscPixels * 0.5f;
    static const std::shared_ptr<const Sprite> made =
        std::make_shared<const Sprite>("Disc", Draw("Disc", {kDiscPixels, kDiscPixels, kHalf}, &ButtonShade));
    return made;
}
