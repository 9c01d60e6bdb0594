/*
 * Replays queued numbers as random draws; both draw methods take the front value through Pop,
 * whose NaN on an empty queue their range checks turn into the low end.
 */
#include "engine/math/ScriptedRandomSource.h"

#include <cmath>

double ScriptedRandomSource::Pop()
{
    if (draws_.empty())
        return NAN;
    const double draw = draws_.front();
    draws_.pop_front();
    return draw;
}

int ScriptedRandomSource::NextInt(int min, int maxExclusive)
{
    const double draw = std::floor(Pop());
    // Written so that NaN fails both tests and lands on min.
    if (!(draw > min))
        return min;
    // Capping comes before the cast, since converting a double that int cannot hold is undefined.
    if (!(draw < maxExclusive - 1.0))
        return maxExclusive - 1;
    return static_cast<int>(draw);
}

float ScriptedRandomSource::NextValue()
{
    const double draw = Pop();
    if (!(draw > 0.0))
        return 0.0f;
    if (!(draw < 1.0))
        return 1.0f;
    return static_cast<float>(draw);
}
