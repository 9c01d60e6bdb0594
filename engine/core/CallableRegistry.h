#pragma once

#include "engine/core/Component.h"

#include <concepts>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>

class GameObject;

// Calls of a component's method by its name: animation events, delayed calls, messages. Each
// component type lists its callable methods here; a name is never resolved any other way.
class CallableRegistry
{
public:
    // Registering a name again for the same type replaces it, so a type may register from its
    // constructor.
    template <std::derived_from<Component> T>
    static void Register(const std::string& name, void (T::*method)())
    {
        Add(
            name, typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [method](Component& c) { (dynamic_cast<T&>(c).*method)(); });
    }

    // Calls `name` on the component when its own type registered it, or else the first registered
    // base type that did; false when none did.
    static bool Call(Component& component, const std::string& name);
    // Calls `name` on every component of the object that has it, enabled or not; returns how many
    // did. An exception escaping one call is logged and the others still run.
    static int Deliver(GameObject& object, const std::string& name);
    // Deliver, with an error line when no component has the name.
    static void SendMessage(GameObject& object, const std::string& name);

private:
    using Matcher = std::function<bool(const Component&)>;
    using Caller = std::function<void(Component&)>;
    static void Add(const std::string& name, std::type_index type, Matcher matches, Caller call);
    // A copy: the call may register further names.
    static Caller Find(const Component& component, const std::string& name);
};
