#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Gaitwerk::Core::Helpers {

// The kit's base for a component of which one instance serves the whole scene. The instance is
// found on first use among the components on active objects; extra ones are destroyed.
template <typename T>
class Singleton : public Behaviour
{
public:
    static bool IsInitialized() { return static_cast<bool>(_instance); }

    static T* Instance()
    {
        if (!_instance)
            _instance = FindInstance();
        return _instance.get();
    }

private:
    static T* FindInstance()
    {
        const std::vector<T*> found = Engine::Current().FindObjectsOfType<T>(false);
        if (found.empty()) {
            Debug::LogError("[Gaitwerk.Core.Helpers.Singleton] Something went wrong - specified Singleton "
                            "does not found!");
            return nullptr;
        }
        if (found.size() > 1) {
            Debug::LogError("[Gaitwerk.Core.Helpers.Singleton] Something went wrong - there should never be "
                            "more than 1 singleton in the scene! The first instance found will be used, and "
                            "all others will be destroyed.");
            for (auto it = found.begin() + 1; it != found.end(); ++it)
                Object::Destroy(*it);
        }
        return found.front();
    }

    static inline Ref<T> _instance;
};

} // namespace Gaitwerk::Core::Helpers
