#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

// A component that can be switched on and off and can run routines.
class Behaviour : public Component
{
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // The first segment runs at once; the rest follows the routine's awaits. Deactivating or
    // destroying the object stops its routines; disabling the behaviour does not.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls this behaviour's method registered under `methodName` (CallableRegistry) after
    // `delaySeconds` of game time. The wait is one of the behaviour's routines, so deactivating or
    // destroying the object cancels it; on an inactive object nothing is scheduled.
    void Invoke(const std::string& methodName, float delaySeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);

protected:
    bool IsEnabledSelf() const override { return _enabled; }

private:
    struct PendingInvoke
    {
        std::uint64_t id;
        std::string methodName;
        RoutineHandle routine;
    };
    Routine InvokeLater(std::uint64_t id, std::string methodName, float delaySeconds);

    bool _enabled = true;
    std::vector<PendingInvoke> _invokes;
    std::uint64_t _nextInvokeId = 1;
};
