#pragma once

// Whether a physics query reports trigger colliders.
enum class QueryTriggerInteraction
{
    // Follows Physics::queriesHitTriggers().
    UseGlobal,
    Ignore,
    Collide,
};
