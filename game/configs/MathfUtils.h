#pragma once

#include <span>
#include <vector>

// Weighted random choices over whole-number weights, drawn from the shared Random.
class MathfUtils
{
public:
    MathfUtils() = delete;

    // An index drawn by weight: a draw r from 1 to the sum of all weights (those of 0 or less
    // included, so a negative weight narrows the draw), then the first positive-weight index whose
    // running total of the positive weights reaches r. -1 for no weights or a sum below 1, and for a
    // sum too large to draw (above 2147483646).
    static int GetRandomIndexByWeight(std::span<const int> weights);

    // Up to `count` distinct indices, each drawn by weight from those not drawn yet. Here the running
    // total takes every weight, negative ones too. Stops early when no index is left or the weights
    // left sum below 1 (or too high to draw).
    static std::vector<int> GetUniqueRandomIndicesByWeight(std::span<const int> weights, int count);
};
