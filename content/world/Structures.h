#pragma once

#include "engine/math/Vector3.h"

class Transform;

// Solid things built on an island's top: a shelter whose roof is just too low to stand under, so
// that a humanoid crouches to pass, and a stone wall.
class Structures
{
public:
    // The roof's underside lies 1.85 above the ground: over a standing figure's head (1.8) but
    // within the reach of the ceiling test (1.9), so a humanoid walking in crouches.
    static void Shelter(Transform& island, const Vector3& groundPoint);
    // A wall `size` large standing on the ground point.
    static void Wall(Transform& island, const Vector3& groundPoint, const Vector3& size);
};
