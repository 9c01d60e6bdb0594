#pragma once

#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/MemoryAnalyticsSink.h"
#include "engine/core/DateTime.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/boat/Boat.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/RodFloat.h"
#include "game/main/BoatValues.h"
#include "game/main/FishValues.h"
#include "game/main/GameValues.h"
#include "game/main/RodValues.h"
#include "game/main/SaveManager.h"
#include "game/ui/fishing/PullingFish.h"
#include "game/ui/fishing/WaitingTapButton.h"
#include "game/ui/rodpopup/RodPopup.h"
#include "tests/support/EngineFixture.h"

#include <memory>

// An engine plus the game's static state reset: a new record, in-memory preferences, an analytics
// sink that keeps every event, a seeded random generator.
class GameFixture : public EngineFixture
{
protected:
    GameFixture()
    {
        ResetGameStatics();
        PlayerPrefs::UseMemory();
        AnalyticsService::UseSink(analytics);
        Random::InitState(1234);
    }

    // The static events are cleared before the scene shuts down: handlers that tests added may
    // capture what is already gone when the shutdown raises them.
    void TearDown() override
    {
        ResetGameStatics();
        engine.reset();
        ResetGameStatics();
    }

    static void ResetGameStatics()
    {
        SaveManager::Reset();
        FishValues::CurrentFish.reset();
        FishValues::OnFishCountChanged.Clear();
        BoatValues::SpawnedBoat.reset();
        GameValues::OnMoneyChanged.Clear();
        GameValues::OnStarsChanged.Clear();
        RodValues::OnRodBought.Clear();
        RodValues::OnRodEquip.Clear();
        FishingController::OnFishingStart.Clear();
        FishingController::OnFishingFinish.Clear();
        RodFloat::OnFloatOnSurface.Clear();
        WaitingTapButton::OnFinish.Clear();
        PullingFish::OnFinish.Clear();
        RodPopup::OnClose.Clear();
        Boat::OnSit.Clear();
        AnalyticsService::Reset();
        DateTime::SetNowOverride(std::nullopt);
    }

    std::shared_ptr<MemoryAnalyticsSink> analytics = std::make_shared<MemoryAnalyticsSink>();
};
