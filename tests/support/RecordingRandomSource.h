#pragma once

#include "engine/math/ScriptedRandomSource.h"

#include <utility>
#include <vector>

// Scripted draws that also keep the integer ranges asked for, as (min, maxExclusive).
class RecordingRandomSource : public ScriptedRandomSource
{
public:
    using ScriptedRandomSource::ScriptedRandomSource;

    int NextInt(int min, int maxExclusive) override
    {
        ranges.emplace_back(min, maxExclusive);
        return ScriptedRandomSource::NextInt(min, maxExclusive);
    }

    std::vector<std::pair<int, int>> ranges;
};
