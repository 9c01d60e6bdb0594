/*
 * Switches a behaviour on and off and runs its routines and delayed calls through the current
 * engine. A delayed call is itself a routine: Invoke records it and starts InvokeLater, which
 * waits and then calls the method by name. The record ties the name to the routine's handle, which
 * is what CancelInvoke needs to stop it.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/CallableRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <utility>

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

void Behaviour::Invoke(const std::string& methodName, float delaySeconds)
{
    if (!gameObject().activeInHierarchy())
        return;
    // Several pending calls may share a method name, so each gets an id of its own.
    const std::uint64_t id = _nextInvokeId++;
    // Recorded before the start, because the routine's first segment runs inside StartCoroutine;
    // the handle is filled in afterwards, if the record is still there.
    _invokes.push_back({id, methodName, {}});
    const RoutineHandle routine = StartCoroutine(InvokeLater(id, methodName, std::max(0.0f, delaySeconds)));
    for (PendingInvoke& pending : _invokes)
        if (pending.id == id)
            pending.routine = routine;
}

void Behaviour::CancelInvoke()
{
    // The list is emptied before any routine is stopped: a routine that ends erases its own record
    // from _invokes, which would disturb a loop over that list.
    for (const PendingInvoke& pending : std::exchange(_invokes, {}))
        StopCoroutine(pending.routine);
}

void Behaviour::CancelInvoke(const std::string& methodName)
{
    // Matches are moved out first for the same reason, and only then stopped.
    std::vector<PendingInvoke> cancelled;
    std::erase_if(_invokes, [&](const PendingInvoke& pending) {
        if (pending.methodName != methodName)
            return false;
        cancelled.push_back(pending);
        return true;
    });
    for (const PendingInvoke& pending : cancelled)
        StopCoroutine(pending.routine);
}

Routine Behaviour::InvokeLater(std::uint64_t id, std::string methodName, float delaySeconds)
{
    // Drops the record however the routine ends: called, cancelled or stopped with the object.
    struct Forget
    {
        Ref<Behaviour> owner;
        std::uint64_t id;
        ~Forget()
        {
            if (Behaviour* behaviour = owner.get())
                std::erase_if(behaviour->_invokes, [this](const PendingInvoke& p) { return p.id == id; });
        }
    };
    // Made before the wait, so it is destroyed with the routine's frame even when the routine is
    // stopped while suspended.
    const Forget forget{Ref<Behaviour>(this), id};
    co_await WaitForSeconds{delaySeconds};
    if (!CallableRegistry::Call(*this, methodName))
        Debug::LogError(Format("Trying to Invoke method: {0}.{1} couldn't be called.",
                               DemangledTypeName(typeid(*this)), methodName));
}
