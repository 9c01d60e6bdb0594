#pragma once

#include "engine/core/Behaviour.h"

namespace Gaitwerk::Core::Helpers {

// Destroys its own object `time` seconds of game time after it starts; at 0, at the end of that frame.
class DestroyAfterTime : public Behaviour
{
public:
    void Start() override;

    float time = 0.0f;
};

} // namespace Gaitwerk::Core::Helpers
