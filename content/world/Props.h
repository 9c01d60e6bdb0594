#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveType.h"

#include <string>

class GameObject;
class Transform;

// Visible shapes for the world: a primitive mesh with one coloured material.
class Props
{
public:
    static GameObject& Shape(const std::string& name, PrimitiveType type, const Color& color,
                             Transform* parent, const Vector3& localPosition, const Vector3& localScale);
};
