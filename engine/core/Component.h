#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

class GameObject;
class Transform;
class Collider;
struct Collision;

// A part of a game object. Lifecycle calls come from the engine in the frame order; all of them
// are optional overrides.
class Component : public Object
{
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Whether the component takes part in play: its object is active in the hierarchy and, for a
    // behaviour, it is enabled.
    bool isActiveAndEnabled() const { return _enabledNotified; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnAnimatorIK(int) {}
    virtual void OnGUI() {}

protected:
    Component() = default;

    // Behaviours can be switched off; plain components always count as enabled.
    virtual bool IsEnabledSelf() const { return true; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _enabledNotified = false;
    bool _started = false;
    bool _startQueued = false;
};

// The lookups above need the whole object model.
#include "engine/core/Transform.h"
