#pragma once

#include "engine/math/Vector3.h"

#include <string>

class GameObject;
class Transform;

// The look of the rods, the same in the hands, on the character's back and on the rod stands: a
// tapered blank in the colour of its place in the rod table, a grip, a reel and line guides. The
// model stands along its local Y axis, centred halfway up, the reel on its -Z side.
class RodModels
{
public:
    static constexpr float kLength = 1.6f;

    static GameObject& Build(const std::string& rodId, int tableIndex, Transform* parent,
                             const Vector3& localPosition, const Vector3& localEulerDegrees);
    // The float: a red and white spindle with a tip standing up, `height` tall from its bottom to its
    // tip and centred on its widest ring, which lies at the water line.
    static GameObject& BuildFloat(const std::string& name, float height, Transform* parent);

    // Larger than life, so that it shows where it lands, tens of metres out.
    static constexpr float kFloatHeight = 1.2f;
};
