#pragma once

#include "engine/math/RandomSource.h"

#include <cstddef>
#include <deque>
#include <vector>

// Draws for tests, taken in order from a queue shared by integer and float draws.
// An integer draw takes the next value as the number itself (fraction cut toward minus infinity),
// a float draw as the value in [0, 1]; each is clamped into its range (NaN gives the low end).
// Once the queue is empty every draw gives the low end: min, or 0.
class ScriptedRandomSource : public RandomSource
{
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(std::vector<double> draws) { Push(draws); }

    void Push(const std::vector<double>& draws) { draws_.insert(draws_.end(), draws.begin(), draws.end()); }
    std::size_t remaining() const { return draws_.size(); }

    int NextInt(int min, int maxExclusive) override;
    float NextValue() override;

private:
    double Pop();

    std::deque<double> draws_;
};
