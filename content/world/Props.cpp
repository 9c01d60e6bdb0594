#include "content/world/Props.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <memory>

GameObject& Props::Shape(const std::string& name, PrimitiveType type, const Color& color, Transform* parent,
                         const Vector3& localPosition, const Vector3& localScale)
{
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetLocalPosition(localPosition);
    object.transform().SetLocalScale(localScale);
    object.AddComponent<MeshFilter>().mesh = PrimitiveMesh::Get(type);
    auto material = std::make_shared<Material>();
    material->name = name;
    material->color = color;
    object.AddComponent<MeshRenderer>().materials.push_back(material);
    return object;
}
