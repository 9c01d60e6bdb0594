#pragma once

#include "engine/math/Random.h"
#include "engine/math/ScriptedRandomSource.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RecordingRandomSource.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ConfigsTest : public GameFixture
{
protected:
    ~ConfigsTest() override { Random::ResetSource(); }

    // Integer draws take the value itself, float draws the value as the fraction of the range.
    RecordingRandomSource& Script(std::vector<double> draws = {})
    {
        random = std::make_shared<RecordingRandomSource>(std::move(draws));
        Random::SetSource(random);
        return *random;
    }

    // Log lines of the type whose text holds `part`.
    int CountLines(LogType type, std::string_view part) const
    {
        return static_cast<int>(
            std::count_if(log.entries().begin(), log.entries().end(), [&](const LogEntry& entry) {
                return entry.type == type && entry.text.find(part) != std::string::npos;
            }));
    }

    std::shared_ptr<RecordingRandomSource> random;
};
