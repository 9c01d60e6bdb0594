/*
 * Answers clock queries from the TimeState of the current engine and writes the step length and
 * time scale into it. deltaTime and time switch to the fixed clock inside a physics step, so the
 * same game code can run in both places.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

const TimeState& Time::state()
{
    return Engine::Current().timeState();
}

float Time::deltaTime()
{
    const TimeState& s = state();
    return s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime;
}

float Time::unscaledDeltaTime()
{
    return state().unscaledDeltaTime;
}

float Time::fixedDeltaTime()
{
    return state().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds)
{
    // Written as a negated test so that NaN, which compares false, is refused along with zero and
    // negatives.
    if (!(seconds > 0.0f))
        return;
    Engine::Current().timeState().fixedDeltaTime = seconds;
}

float Time::time()
{
    const TimeState& s = state();
    // The clocks are doubles; only the answer is narrowed to float.
    return static_cast<float>(s.inFixedTimeStep ? s.fixedTime : s.time);
}

float Time::unscaledTime()
{
    return static_cast<float>(state().unscaledTime);
}

float Time::realtimeSinceStartup()
{
    return static_cast<float>(state().realtimeSinceStartup);
}

float Time::timeScale()
{
    return state().timeScale;
}

void Time::SetTimeScale(float scale)
{
    // A negative or NaN scale would run time backwards; the engine accepts 0 and up.
    Engine::Current().timeState().timeScale = std::isnan(scale) ? 1.0f : std::max(0.0f, scale);
}

float Time::maximumDeltaTime()
{
    return state().maximumDeltaTime;
}

int Time::frameCount()
{
    return static_cast<int>(state().frameCount);
}

bool Time::inFixedTimeStep()
{
    return state().inFixedTimeStep;
}
