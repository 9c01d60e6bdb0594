/*
 * Makes clones from templates and looks templates up by path in the current engine. Both
 * Instantiate overloads go through Build, which runs the builder between BeginConstruction and
 * EndConstruction, so that the clone is named, parented and placed before its construction ends.
 */
#include "engine/core/Template.h"

#include "engine/core/Engine.h"

#include <memory>

namespace {
// `position` and `rotation` come both set or both null: only `position` is tested before both are
// read.
GameObject& Build(const std::function<GameObject&()>& builder, const std::string& name, Transform* parent,
                  const Vector3* position, const Quaternion* rotation)
{
    Engine& engine = Engine::Current();
    engine.BeginConstruction();
    GameObject* root = nullptr;
    try {
        root = &builder();
        root->SetName(name + " (Clone)");
        // The parent comes first, because the placement is in world space and is converted through
        // the parent.
        if (parent != nullptr)
            root->transform().SetParent(parent, false);
        if (position != nullptr)
            root->transform().SetPositionAndRotation(*position, *rotation);
    } catch (...) {
        // Keeps Begin and End paired when the builder throws.
        engine.EndConstruction();
        throw;
    }
    engine.EndConstruction();
    return *root;
}
} // namespace

GameObject& Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent)
{
    return Build(original._builder, original._name, parent, &position, &rotation);
}

GameObject& Instantiate(const Template& original, Transform* parent)
{
    return Build(original._builder, original._name, parent, nullptr, nullptr);
}

namespace Resources {
void Register(const std::string& path, Template object)
{
    Engine::Current().RegisterTemplate(path, std::make_shared<const Template>(std::move(object)));
}

const Template& RegisterOnce(const std::string& path, Template object)
{
    if (const Template* registered = Load(path))
        return *registered;
    Register(path, std::move(object));
    return *Load(path);
}

const Template* Load(const std::string& path)
{
    return Engine::Current().FindTemplate(path);
}
} // namespace Resources
