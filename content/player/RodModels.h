#pragma once

#include "engine/math/Vector3.h"

#include <string>

class GameObject;
class Transform;

// The look of the rods: a thin pole in the colour of its place in the rod table, the same on the
// character's back and on the rod stands.
class RodModels
{
public:
    static constexpr float kLength = 1.6f;

    static GameObject& Build(const std::string& rodId, int tableIndex, Transform* parent,
                             const Vector3& localPosition, const Vector3& localEulerDegrees);
};
