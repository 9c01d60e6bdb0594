#pragma once

#include <string>

// Calls the method of that name on the animator's object when the playing time passes it (in
// every pass of a looping state).
struct AnimationEvent
{
    float normalizedTime = 0.0f;
    std::string functionName{};
};
