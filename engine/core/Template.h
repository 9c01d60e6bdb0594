#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <string>

class GameObject;
class Transform;

// An object template ("prefab"): a named builder that makes an object tree and wires its
// references. Templates are not in any scene; only their clones are.
class Template
{
public:
    using Builder = std::function<GameObject&()>;
    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& name() const { return _name; }

private:
    friend GameObject& Instantiate(const Template&, const Vector3&, const Quaternion&, Transform*);
    friend GameObject& Instantiate(const Template&, Transform*);
    std::string _name;
    Builder _builder;
};

// Builds the template inactive, places it, then wakes it (Awake and OnEnable run inside the call).
// The clone is named after the template with " (Clone)".
GameObject& Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Keeps the template's own local placement under `parent`.
GameObject& Instantiate(const Template& original, Transform* parent = nullptr);

// Templates by resource path ("Prefabs/...").
namespace Resources {
void Register(const std::string& path, Template object);
// Registers `object` unless the path already holds a template (clones made earlier keep theirs);
// answers the one registered there.
const Template& RegisterOnce(const std::string& path, Template object);
const Template* Load(const std::string& path);
} // namespace Resources
