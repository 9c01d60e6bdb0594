#pragma once

#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/MemoryAnalyticsSink.h"
#include "engine/core/RunState.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

#include <memory>

// An engine plus the game's per-run state as a first run sees it: a new record, in-memory
// preferences, an analytics sink that keeps every event, a seeded random generator. The engine
// resets the run's state when it goes, its static events before its objects (handlers that tests
// added may capture what is gone by then).
class GameFixture : public EngineFixture
{
protected:
    GameFixture()
    {
        // Whatever ran before in the process, with or without an engine.
        RunState::ResetAll();
        PlayerPrefs::UseMemory();
        AnalyticsService::UseSink(analytics);
        Random::InitState(1234);
    }

    void TearDown() override { engine.reset(); }

    std::shared_ptr<MemoryAnalyticsSink> analytics = std::make_shared<MemoryAnalyticsSink>();
};
