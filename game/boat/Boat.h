#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

// The drivable boat. The islands and the bottom panel ask only whether someone drives it; boarding
// and driving set that.
class Boat : public Behaviour
{
public:
    // Raised when someone boards.
    static inline PerRun<Event<>> OnSit;

    // The boat most recently started; none once that boat is destroyed, until another one starts.
    static Boat* Instance() { return _instance.get(); }

    bool IsUnderControl() const { return _isUnderControl; }

    void Start() override;

protected:
    bool _isUnderControl = false;

private:
    static inline Ref<Boat> _instance;
};
