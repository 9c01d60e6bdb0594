/*
 * Serves draws from one shared generator and shapes them into ranges, points and rotations.
 * Integer ranges ask the current source directly, while everything else is built on value(), so
 * its cleaning of a draw covers them all. The geometric methods take their draws in separate
 * statements, which fixes the order in which a sequence is used up.
 */
#include "engine/math/Random.h"

#include "engine/math/Mathf.h"
#include "engine/math/SeededRandomSource.h"

#include <algorithm>
#include <cmath>

namespace {
struct Generator
{
    // Has to be declared before current, because members are initialised in declaration order and
    // current copies this pointer.
    std::shared_ptr<SeededRandomSource> seeded = std::make_shared<SeededRandomSource>(0);
    std::shared_ptr<RandomSource> current = seeded;
};

Generator& Shared()
{
    static Generator generator;
    return generator;
}

float Angle()
{
    return Random::value() * 2.0f * Mathf::PI;
}
} // namespace

void Random::InitState(int seed)
{
    Shared().seeded->InitState(seed);
}

void Random::SetSource(std::shared_ptr<RandomSource> source)
{
    if (!source) {
        ResetSource();
        return;
    }
    Shared().current = std::move(source);
}

void Random::ResetSource()
{
    Shared().current = Shared().seeded;
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    return Mathf::Clamp(Shared().current->NextInt(min, maxExclusive), min, maxExclusive - 1);
}

float Random::Range(float a, float b)
{
    const double t = value();
    // In double so that t = 1 lands on b; the clamp keeps rounding inside the range.
    const auto drawn = static_cast<float>(a + (static_cast<double>(b) - a) * t);
    return Mathf::Clamp(drawn, std::min(a, b), std::max(a, b));
}

float Random::value()
{
    const float draw = Shared().current->NextValue();
    // NaN fails both comparisons in Clamp01 and would pass through it, so it is turned into 0
    // first.
    return std::isnan(draw) ? 0.0f : Mathf::Clamp01(draw);
}

Vector2 Random::insideUnitCircle()
{
    const float angle = Angle();
    // Area grows with the square of the radius, so the root spreads points evenly: a quarter of
    // the draws, those up to 0.25, fall within radius 0.5.
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::onUnitSphere()
{
    // Slices of equal height cut equal areas from a sphere, so a uniform z gives an even spread.
    const float z = value() * 2.0f - 1.0f;
    const float angle = Angle();
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * ring, std::sin(angle) * ring, z};
}

Vector3 Random::insideUnitSphere()
{
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, so a draw of 0.125 gives radius 0.5.
    return direction * std::cbrt(value());
}

Quaternion Random::rotation()
{
    // Shoemake's uniform rotation from three uniform values.
    const float u = value();
    const float a = Angle();
    const float b = Angle();
    const float s = std::sqrt(1.0f - u);
    const float t = std::sqrt(u);
    return Quaternion(s * std::sin(a), s * std::cos(a), t * std::sin(b), t * std::cos(b)).normalized();
}
