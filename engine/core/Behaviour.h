#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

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

protected:
    bool IsEnabledSelf() const override { return _enabled; }

private:
    bool _enabled = true;
};
