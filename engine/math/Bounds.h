#pragma once

#include "engine/math/Vector3.h"

// An axis-aligned box given by its centre and its half size.
struct Bounds
{
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // The faces belong to the box.
    bool Contains(const Vector3& point) const;
    // Boxes that touch intersect.
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point or box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
};
