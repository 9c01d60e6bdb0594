/*
 * Compares colours with a tolerance and blends them channel by channel; Lerp clamps its factor,
 * then defers to LerpUnclamped.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

bool Color::operator==(const Color& o) const
{
    const Color d = *this - o;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

Color Color::Lerp(const Color& a, const Color& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t)
{
    return a + (b - a) * t;
}
