#pragma once

#include "engine/anim/Motion.h"
#include "engine/math/Vector2.h"

#include <array>
#include <string>
#include <vector>

// Blends child motions by float parameters, all children playing in step at the same normalised
// time. A 1D tree places its children on one parameter at their thresholds (in ascending order) and
// blends the two around the value; a 2D tree places them at points of two parameters and weights
// them by gradient bands (freeform cartesian), so a point on a child gives that child alone.
struct BlendTree
{
    enum class Type
    {
        Simple1D,
        Freeform2D,
    };

    struct Child
    {
        Motion motion{};
        float threshold = 0.0f;
        Vector2 position{};
        // Multiplies the child's length in the tree's average.
        float timeScale = 1.0f;
    };

    // Keeps weights on the stack; content that needs more is refused when it is read.
    static constexpr int kMaxChildren = 16;
    using Weights = std::array<float, kMaxChildren>;

    Type type = Type::Simple1D;
    std::string parameter{};
    std::string parameterY{};
    std::vector<Child> children{};

    // One weight per child (the rest 0), summing to 1 when there are children. NaN counts as 0.
    Weights ComputeWeights(float x, float y) const;

private:
    Weights Weights1D(float x) const;
    Weights Weights2D(Vector2 point) const;
};
