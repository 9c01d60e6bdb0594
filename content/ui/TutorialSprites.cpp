/*
 * Draws each picture from a signed distance, negative inside a shape and positive outside, which
 * is turned into alpha with a one pixel wide soft edge. Draw evaluates a colour function at every
 * pixel centre and wraps the result in a sprite. Each public method keeps its sprite in a function
 * static, so the drawing happens on the first call and later calls share the same picture.
 */
#include "content/ui/TutorialSprites.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
constexpr int kRingPixels = 128;
constexpr float kRingWidth = 10.0f;
constexpr int kFingerWidth = 96;
constexpr int kFingerHeight = 128;
constexpr float kOutlinePixels = 4.0f;

// Distance from p to the segment a-b less the radius: a rounded stroke, negative inside.
float Capsule(const Vector2& p, const Vector2& a, const Vector2& b, float radius)
{
    const Vector2 ab = b - a;
    // Clamping t measures points beyond either end from that end, which rounds the caps. The ends
    // a and b must differ, or this divides by zero.
    const float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab));
    return (p - (a + ab * t)).magnitude() - radius;
}

// Signed distance to a box whose corners are rounded by radius; halfSize includes the rounding.
// For the fist below, the point (90, 92) has dx = 34 - 18 = 16 and dy = -12, giving 16 + 0 - 12 =
// 4: the right edge is at 86.
float RoundedBox(const Vector2& p, const Vector2& centre, const Vector2& halfSize, float radius)
{
    const float dx = std::fabs(p.x - centre.x) - (halfSize.x - radius);
    const float dy = std::fabs(p.y - centre.y) - (halfSize.y - radius);
    const float outside =
        std::sqrt(std::max(dx, 0.0f) * std::max(dx, 0.0f) + std::max(dy, 0.0f) * std::max(dy, 0.0f));
    return outside + std::min(std::max(dx, dy), 0.0f) - radius;
}

// A picture of `width` x `height` pixels whose colour comes from each pixel centre (y up).
std::shared_ptr<const Sprite> Draw(const char* name, int width, int height,
                                   const std::function<Color(const Vector2&)>& colorAt)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->name = name;
    texture->wrapMode = Texture2D::WrapMode::Clamp;
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Rows run from the bottom up, matching the y of the colour functions.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(colorAt({static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f}));
    texture->SetPixels(std::move(pixels));
    return std::make_shared<const Sprite>(Sprite{name, std::move(texture)});
}

float FromCentre(const Vector2& p, int size)
{
    const float half = static_cast<float>(size) * 0.5f;
    return (p - Vector2(half, half)).magnitude();
}
} // namespace

std::shared_ptr<const Sprite> TutorialSprites::Ring()
{
    static const auto sprite = Draw("TutorialRing", kRingPixels, kRingPixels, [](const Vector2& p) {
        // A radius of 63 in a half size of 64 leaves room for the soft edge. Alpha is 0.5 at
        // distances 63 and 53, 1 midway at 58 and 0 at 50.
        const float outer = static_cast<float>(kRingPixels) * 0.5f - 1.0f;
        const float distance = FromCentre(p, kRingPixels);
        // Half a pixel of soft edge either side of both rims.
        const float alpha = Mathf::Clamp01(0.5f - (distance - outer)) *
                            Mathf::Clamp01(0.5f + distance - (outer - kRingWidth));
        return Color{1, 1, 1, alpha};
    });
    return sprite;
}

std::shared_ptr<const Sprite> TutorialSprites::Spotlight()
{
    static const auto sprite = Draw("TutorialSpotlight", kRingPixels, kRingPixels, [](const Vector2& p) {
        // The same radius as the ring's outer rim, so the hole's edge coincides with it when both
        // are drawn at one size. The outermost pixels are at least 63.5 from the centre and so
        // fully opaque, which lets the shade continue in the bands around the square without a
        // seam.
        const float radius = static_cast<float>(kRingPixels) * 0.5f - 1.0f;
        return Color{1, 1, 1, Mathf::Clamp01(0.5f + FromCentre(p, kRingPixels) - radius)};
    });
    return sprite;
}

std::shared_ptr<const Sprite> TutorialSprites::Finger()
{
    static const auto sprite = Draw("TutorialFinger", kFingerWidth, kFingerHeight, [](const Vector2& p) {
        // The index finger down from the fist, the thumb along its side and three curled fingers'
        // knuckles across the fist's lower edge.
        const float finger = Capsule(p, {40, 10}, {40, 70}, 10);
        const float fist = RoundedBox(p, {56, 92}, {30, 24}, 12);
        const float thumb = Capsule(p, {30, 96}, {24, 66}, 8);
        float knuckles = 1e9f;
        for (const float x : {56.0f, 70.0f, 82.0f})
            knuckles = std::min(knuckles, Capsule(p, {x, 70}, {x, 84}, 7));
        // The smallest distance joins the parts into one silhouette, so the dark outline follows
        // the whole hand and not each part.
        const float distance = std::min({finger, fist, thumb, knuckles});
        const float alpha = Mathf::Clamp01(0.5f - distance);
        // Distance -10 gives white, while -2 lies within the 4 pixel outline and gives 0.08.
        const float grey = distance < -kOutlinePixels ? 1.0f : 0.08f;
        return Color{grey, grey, grey, alpha};
    });
    return sprite;
}
