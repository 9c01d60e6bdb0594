/*
 * Makes simple coloured scene objects from a mesh or a line. Shapes are parts with a primitive
 * mesh and a local placement; neither gets a collider, so callers add one where bodies must touch
 * the object.
 */
#include "content/world/Props.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <memory>

GameObject& Props::Shape(const std::string& name, PrimitiveType type, const Color& color, Transform* parent,
                         const Vector3& localPosition, const Vector3& localScale)
{
    GameObject& object = Part(name, PrimitiveMesh::Get(type), color, parent);
    object.transform().SetLocalPosition(localPosition);
    object.transform().SetLocalScale(localScale);
    return object;
}

// Leaves the transform as created, so the caller places the part.
GameObject& Props::Part(const std::string& name, std::shared_ptr<const Mesh> mesh, const Color& color,
                        Transform* parent)
{
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<MeshFilter>().mesh = std::move(mesh);
    // A new material for each part, so recolouring one leaves the others alone.
    auto material = std::make_shared<Material>();
    material->name = name;
    material->color = color;
    object.AddComponent<MeshRenderer>().materials.push_back(material);
    return object;
}

LineRenderer& Props::Line(const std::string& name, Transform* parent, float width, const Color& color)
{
    auto& line = GameObject::Create(name, parent).AddComponent<LineRenderer>();
    line.startWidth = width;
    line.endWidth = width;
    line.startColor = color;
    line.endColor = color;
    // Two points give one straight segment; their positions are left to the caller.
    line.SetPositionCount(2);
    return line;
}
