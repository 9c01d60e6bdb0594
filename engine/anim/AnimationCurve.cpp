/*
 * Samples a keyed curve: walks the keys in order and interpolates in the first span that reaches
 * the time; without keys the value is 0.
 */
#include "engine/anim/AnimationCurve.h"

float AnimationCurve::Evaluate(float normalizedTime) const
{
    if (keys.empty())
        return 0.0f;
    // Negated so that a NaN time also gives the first key's value.
    if (!(normalizedTime > keys.front().normalizedTime))
        return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimationCurveKey& from = keys[i - 1];
        const AnimationCurveKey& to = keys[i];
        if (normalizedTime > to.normalizedTime)
            continue;
        const float span = to.normalizedTime - from.normalizedTime;
        if (!(span > 0.0f))
            return to.value;
        return from.value + (to.value - from.value) * ((normalizedTime - from.normalizedTime) / span);
    }
    return keys.back().value;
}
