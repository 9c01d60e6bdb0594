#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The one directional light of the world and the colours around it.
struct SceneLighting
{
    Color skyColor{0.53f, 0.78f, 0.92f, 1.0f};
    // The way the sunlight travels: from high behind the camera's usual side, slightly from the right.
    Vector3 sunDirection{-0.3f, -0.85f, 0.45f};
    Color sunColor{1.0f, 0.96f, 0.88f, 1.0f};
    Color ambientColor{0.42f, 0.45f, 0.5f, 1.0f};
};
