#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/math/ScriptedRandomSource.h"
#include "engine/storage/JsonUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "game/configs/Configs.h"
#include "game/ui/fishing/PullingFish.h"
#include "game/ui/fishing/WaitingTapButton.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RecordingRandomSource.h"

#include <memory>
#include <utility>
#include <vector>

// The game's statics, a canvas, the configuration tables with a few rods and fish, and the results
// of both stage callbacks as they are raised.
class FishingUITest : public GameFixture
{
protected:
    // Frames of a quarter second add up exactly.
    static constexpr float kQuarter = 0.25f;

    FishingUITest()
    {
        Configs& configs = GameObject::Create("Configs").AddComponent<Configs>();
        configs.RodConfig = std::make_shared<RodConfig>();
        configs.FishConfig = std::make_shared<FishConfig>();
        JsonUtility::FromJsonOverwrite(R"({"_rodDatas":[
            {"Id":"slow","BaitSpeed":0},{"Id":"half","BaitSpeed":50},
            {"Id":"full","BaitSpeed":100},{"Id":"over","BaitSpeed":120}]})",
                                       *configs.RodConfig);
        JsonUtility::FromJsonOverwrite(
            R"({"_fishDatas":[{"Id":"fish_1","Name":"Sardine","Icon":"Icons/Fish/fish_1"}]})",
            *configs.FishConfig);
    }

    ~FishingUITest() override { Random::ResetSource(); }

    RecordingRandomSource& Script(std::vector<double> draws)
    {
        random = std::make_shared<RecordingRandomSource>(std::move(draws));
        Random::SetSource(random);
        return *random;
    }

    // Records every result of `event`.
    void Listen(Event<bool>& event)
    {
        event.Add([this](bool isSuccess) { results.push_back(isSuccess); });
    }

    std::shared_ptr<RecordingRandomSource> random;
    std::vector<bool> results;
    Canvas& canvas = UI::CreateCanvas();
};
