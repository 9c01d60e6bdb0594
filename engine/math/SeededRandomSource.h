#pragma once

#include "engine/math/RandomSource.h"

#include <array>
#include <cstdint>

// xoshiro128** seeded through splitmix64: integer arithmetic only, so a seed gives the same
// sequence on every platform and compiler.
class SeededRandomSource : public RandomSource
{
public:
    explicit SeededRandomSource(int seed = 0) { InitState(seed); }

    void InitState(int seed);

    // Unbiased: draws that would favour the low numbers are rejected.
    int NextInt(int min, int maxExclusive) override;
    // One of the 2^24 evenly spaced values k / (2^24 - 1), so 0 and 1 both occur.
    float NextValue() override;

private:
    std::uint32_t Next();

    std::array<std::uint32_t, 4> state_{};
};
