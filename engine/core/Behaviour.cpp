#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

void Behaviour::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    Engine::Current().RefreshComponent(*this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine)
{
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() +
                        "' is inactive!");
        return {};
    }
    return Engine::Current().routines().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(const RoutineHandle& handle)
{
    Engine::Current().routines().Stop(handle);
}

void Behaviour::StopAllCoroutines()
{
    Engine::Current().routines().StopOwnedBy(this);
}
