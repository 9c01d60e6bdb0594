#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <vector>

// Base of the scene-wide single components. The instance is found on first use among all loaded
// components of the type, inactive ones included, and cached until it is destroyed.
template <typename T>
class Singleton : public Behaviour
{
public:
    static T* Instance()
    {
        if (!_instance)
            _instance = FindInstance();
        return _instance.get();
    }

private:
    static T* FindInstance()
    {
        const std::vector<T*> found = Engine::Current().FindObjectsOfType<T>(true);
        if (found.size() == 1)
            return found.front();
        const std::string typeName = TypeName<T>();
        if (found.empty()) {
            Debug::Log(Format("No have Instances type of {0}", typeName));
            return nullptr;
        }
        const std::string text =
            Format("Multiple Instances type of {0} | Count - {1}", typeName, found.size());
        for (T* candidate : found) {
            if (candidate->isActiveAndEnabled()) {
                Debug::Log(text + "\nSet Instance with name - " + candidate->name());
                return candidate;
            }
        }
        Debug::LogWarning(text + "\nSet Instance with name - " + found.front()->name());
        return found.front();
    }

    static inline Ref<T> _instance;
};
