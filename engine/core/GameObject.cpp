/*
 * Creates game objects, hands them to the current engine and keeps their tag, layer, active switch
 * and scene id. Create registers the object before its transform and attaches the parent last, so
 * parenting works on an object the engine already owns. Activity and persistence are not cached:
 * both are answered by walking up the transform parents.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

#include <algorithm>

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : _name(std::move(name)), _transform(std::move(transform))
{
    // The back pointer lets walks over transforms, such as activeInHierarchy, get back to the game
    // object.
    _transform->_gameObject = this;
}

GameObject::~GameObject()
{
    // Components are destroyed while the transform still exists.
    _components.clear();
    _transform.reset();
}

GameObject& GameObject::Create(std::string name, Transform* parent)
{
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform)
{
    Engine& engine = Engine::Current();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::move(transform)));
    // Taken before the move below; the heap object keeps its address when ownership passes to the
    // engine.
    GameObject& ref = *object;
    ref._sceneId = engine.currentSceneId();
    engine.RegisterObject(std::move(object));
    engine.RegisterComponent(*ref._transform);
    if (parent != nullptr)
        ref._transform->SetParent(parent, false);
    return ref;
}

void GameObject::SetTag(std::string tag)
{
    _tag = tag.empty() ? "Untagged" : std::move(tag);
}

void GameObject::SetLayer(int layer)
{
    // A value outside 0..31 is ignored, and setting the same layer again does not raise the
    // counter.
    if (layer >= 0 && layer < 32 && layer != _layer) {
        _layer = layer;
        ++_layerChangeCount;
    }
}

bool GameObject::activeInHierarchy() const
{
    for (const Transform* t = _transform.get(); t != nullptr; t = t->parent())
        if (!t->gameObject()._activeSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    Engine::Current().RefreshHierarchy(*this);
}

void GameObject::DontDestroyOnLoad(GameObject& object)
{
    // Marking a child marks its whole tree, since isPersistent also asks the root.
    object.transform().root().gameObject()._sceneId = 0;
}

bool GameObject::isPersistent() const
{
    return _transform->root().gameObject()._sceneId == 0;
}

std::vector<Component*> GameObject::componentPointers() const
{
    std::vector<Component*> out;
    out.reserve(_components.size());
    for (const auto& component : _components)
        out.push_back(component.get());
    return out;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    // The owner is set before the engine is told about the component.
    component->_gameObject = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    Engine::Current().RegisterComponent(ref);
    return ref;
}

void GameObject::RemoveComponent(Component& component)
{
    _components.erase(std::remove_if(_components.begin(), _components.end(),
                                     [&](const auto& owned) { return owned.get() == &component; }),
                      _components.end());
}
