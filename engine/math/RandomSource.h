#pragma once

// Where Random takes its draws from. Random calls a source only with a non-empty range and clamps
// what it returns into the promised range, so a source can never make a draw leave it.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // A whole number in [min, maxExclusive); called only with min < maxExclusive.
    virtual int NextInt(int min, int maxExclusive) = 0;
    // A float in [0, 1], both ends included.
    virtual float NextValue() = 0;
};
