#pragma once

#include <string>
#include <vector>

struct AnimationCurveKey
{
    float normalizedTime = 0.0f;
    float value = 0.0f;
};

// Writes a float parameter while its state plays: linear between keys (in time order), flat
// before the first and after the last.
struct AnimationCurve
{
    std::string parameter{};
    std::vector<AnimationCurveKey> keys{};

    float Evaluate(float normalizedTime) const;
};
