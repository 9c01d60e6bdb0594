#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveType.h"

#include <memory>
#include <string>

class GameObject;
class LineRenderer;
class Mesh;
class Transform;

// Visible shapes for the world: a mesh with one coloured material.
class Props
{
public:
    static GameObject& Shape(const std::string& name, PrimitiveType type, const Color& color,
                             Transform* parent, const Vector3& localPosition, const Vector3& localScale);
    // One part of a model, drawn where its parent stands.
    static GameObject& Part(const std::string& name, std::shared_ptr<const Mesh> mesh, const Color& color,
                            Transform* parent);
    // A line of two points, of one width and colour along it (a fishing line, a guide line).
    static LineRenderer& Line(const std::string& name, Transform* parent, float width, const Color& color);
};
