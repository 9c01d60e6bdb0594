#include "content/bake/BakeScene.h"

#include "bake/MakeTextures.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"

namespace {
Template Model(const std::string& name, PrimitiveType type, const Color& color, const Vector3& scale)
{
    return Template(name, [=]() -> GameObject& {
        return Props::Shape(name, type, color, nullptr, Vector3::zero(), scale);
    });
}
} // namespace

Varnel::MakeTextures& BakeScene::Build(int textureSize)
{
    GameObject& eye = GameObject::Create("Texture Camera");
    eye.transform().SetPosition({0, 0, -3});
    eye.AddComponent<Camera>();
    auto& tool = eye.AddComponent<Varnel::MakeTextures>();
    tool._textureSize = {textureSize, textureSize};
    tool._centeringByBounds = true;
    tool._objects = {
        Model("Crate", PrimitiveType::Cube, {0.6f, 0.4f, 0.2f, 1}, {1, 1, 1}),
        Model("Buoy", PrimitiveType::Sphere, {0.9f, 0.2f, 0.1f, 1}, {0.6f, 0.6f, 0.6f}),
        Model("Barrel", PrimitiveType::Cylinder, {0.3f, 0.5f, 0.3f, 1}, {0.5f, 0.8f, 0.5f}),
    };
    return tool;
}
