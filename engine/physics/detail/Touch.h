#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

#include <utility>
#include <vector>

namespace PhysicsDetail {

// Two colliders as ids, the lower first.
using TouchKey = std::pair<int, int>;

// Two colliders that overlap (a trigger) or touch (a collision) after a step.
struct Touch
{
    struct Sample
    {
        Vector3 point;
        // Toward the collider with the lower id.
        Vector3 normal;
        float separation = 0.0f;
    };

    Ref<Collider> low;
    Ref<Collider> high;
    // The collider whose test filled the samples; the pair of two dynamic bodies is found twice.
    int sampledBy = 0;
    std::vector<Sample> samples;
    // High's velocity minus low's.
    Vector3 relativeVelocity;
};

} // namespace PhysicsDetail
