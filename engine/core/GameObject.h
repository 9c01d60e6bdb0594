/*
 * Holds a transform and a list of owned components, and finds components by type on the object
 * itself, up its parents or down its children. The transform is stored apart from the component
 * list, so lookups treat it separately. AddComponent builds a component and passes it to
 * AttachComponent, which sets its owner, stores it and registers it with the engine. The upward
 * and downward searches move along the transform links and ask the game object at each one. The
 * lookup templates of Component are defined here as well, because they need the complete
 * GameObject type.
 */
#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class Transform;

// A named thing in a scene: a transform (always) and components, a tag, a layer and an active switch.
class GameObject : public Object
{
public:
    // The new object belongs to the active scene and is active.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // For objects whose transform is a subclass (user-interface rectangles).
    static GameObject& Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer);
    // Grows with every change of any object's layer.
    static std::uint64_t layerChangeCount() { return _layerChangeCount; }

    // The object keeps ownership; the reference is valid as long as the object lives.
    Transform& transform() const { return *_transform; }

    // The object's own switch; it can be true while an inactive parent makes activeInHierarchy
    // false.
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Keeps the object's whole tree across scene loads.
    static void DontDestroyOnLoad(GameObject& object);
    bool isPersistent() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Self first, then the parents.
    template <typename T>
    T* GetComponentInParent() const;
    // Depth-first pre-order, self first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Listed in the order they were added, without the object's own transform.
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // A copy of the list as raw pointers, so a caller can loop over it while components are being
    // added. The pointers do not own anything.
    std::vector<Component*> componentPointers() const;

private:
    friend class Engine;
    friend class Transform;
    // Private, so that outside code goes through Create, which also registers the object with the
    // engine.
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    Component& AttachComponent(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    // One counter for all objects: code that caches by layer can compare it with the value it last
    // saw.
    static inline std::uint64_t _layerChangeCount = 0;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _constructing = false;
    // Create stores the engine's current scene here; 0 on a root marks its whole tree as
    // persistent.
    int _sceneId = -1;
    std::unique_ptr<Transform> _transform;
    // Declared after the transform, so member destruction order also releases the components
    // first.
    std::vector<std::unique_ptr<Component>> _components;
};

#include "engine/core/Transform.h"

// T's constructor runs before AttachComponent sets the owner, so code that needs the game object
// has to run later. The cast back is exact, because the component was made as a T.
template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args)
{
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(AttachComponent(std::move(component)));
}

template <typename T>
T* GameObject::GetComponent() const
{
    // Taken when T is exactly Transform, which is answered without a search.
    if constexpr (std::is_same_v<T, Transform>)
        return _transform.get();
    // The cast also matches classes derived from T, and the component added first wins.
    for (const auto& component : _components)
        if (auto* typed = dynamic_cast<T*>(component.get()))
            return typed;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> out;
    for (const auto& component : _components)
        if (auto* typed = dynamic_cast<T*>(component.get()))
            out.push_back(typed);
    return out;
}

// Inactive objects are searched too; the walk does not look at the active switch.
template <typename T>
T* GameObject::GetComponentInParent() const
{
    for (const Transform* t = _transform.get(); t != nullptr; t = t->parent())
        if (auto* found = t->gameObject().GetComponent<T>())
            return found;
    return nullptr;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const
{
    // An inactive object ends the search for its whole subtree, as everything below it is inactive
    // in the hierarchy too.
    if (!includeInactive && !activeInHierarchy())
        return;
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
            // Stops at the first match in this object, before any child is visited.
            if (firstOnly)
                return;
        }
    }
    for (Transform* child : _transform->children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        // Stops the walk over the siblings once a child's subtree gave a match: with children B
        // and C and a match under B, C is not visited.
        if (firstOnly && !out.empty())
            return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// These three forward to the owner, so they need a component that is already attached.
template <typename T>
T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInParent() const
{
    return _gameObject->GetComponentInParent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
