#pragma once

#include "content/player/HumanoidModel.h"
#include "content/player/PlayerRig.h"
#include "content/templates/FishTemplates.h"
#include "content/ui/FishingCanvas.h"
#include "content/ui/MainCanvas.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/LayerMask.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/Configs.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/Rod.h"
#include "game/fishing/RodFloat.h"
#include "game/islands/LocationManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "game/ui/fishing/FishPreview.h"
#include "game/ui/fishing/FishingUI.h"
#include "game/ui/fishing/PullingFish.h"
#include "game/ui/fishing/ThrowingPowerSlider.h"
#include "game/ui/fishing/WaitingTapButton.h"
#include "tests/support/GameFixture.h"

#include <memory>
#include <string>
#include <vector>

// The player rig standing at the origin on a 2 x 2 m block of ground whose top is at y = 0, the real main
// canvas, and small tables: one rod_1 (5 kg limit, bait speed 0) and rod_2 for sale, one common fish "fish_1"
// whose weight is set by UseFish. Frames are 0.1 s unless a test says otherwise.
class FishingTest : public GameFixture
{
protected:
    static constexpr float kFrame = 0.1f;

    FishingTest()
    {
        LayerMask::SetLayerName(8, "Ground");
        LayerMask::SetLayerName(9, "Humanoid");

        configs = &GameObject::Create("Configs").AddComponent<Configs>();
        configs->RodConfig = std::make_shared<RodConfig>();
        JsonUtility::FromJsonOverwrite(
            R"({"_rodDatas":[
                {"Id":"rod_1","Name":"Bamboo Rod","Price":0,"BaitSpeed":0,"Resilience":0,"WeightMax":5},
                {"Id":"rod_2","Name":"Fiberglass Rod","Price":150,"BaitSpeed":25,"Resilience":10,"WeightMax":12}]})",
            *configs->RodConfig);
        configs->LocationConfig = std::make_shared<LocationConfig>();
        configs->LocationConfig->LocationData.resize(1);
        configs->LocationConfig->LocationData[0].ChanceData = {{"common", 1}};
        configs->RareConfig = std::make_shared<RareConfig>();
        configs->RareConfig->datas = {{"common", Color::white()}};
        UseFish(1.25f, 1.25f);
        GameObject::Create("Locations").AddComponent<LocationManager>();

        ui = &MainCanvas::Build();
        tapZone = FishingCanvas::FindTapZone(*ui).get();
        ground = &AddBox("Ground", "Ground", {0, -0.5f, 0}, {2, 1, 2}, false);

        // The humanoid figure standing on the block, playing the game's controller, with a capsule
        // as the character kit gives it; nothing moves it.
        GameObject& body = GameObject::Create("Player");
        body.SetTag("Player");
        body.SetLayer(LayerMask::NameToLayer("Humanoid"));
        body.AddComponent<Rigidbody>().isKinematic = true;
        auto& capsule = body.AddComponent<CapsuleCollider>();
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        const HumanoidModel figure = HumanoidModel::Build(body, ConfigAssets::DataDir());
        Animator& animator = figure.AddAnimator(body, "controller.json");
        player = &body;
        controller = &PlayerRig::Build(body, animator, tapZone, *configs->RodConfig);
        rod = controller->_rod.get();
        rodFloat = rod->_rodFloat.get();
        controller->OnFishingStart.Add([this] { calls.push_back("start"); });
        controller->OnFishingFinish.Add([this] { calls.push_back("finish"); });
        Step(1, kFrame);
        controller->ChangeFishingMode(true);
    }

    // The only fish of the table, with this weight range (the drawn weight lies within it).
    void UseFish(float weightMin, float weightMax)
    {
        configs->FishConfig = std::make_shared<FishConfig>();
        JsonUtility::FromJsonOverwrite(R"({"_fishDatas":[{"Id":"fish_1","Name":"Sardine","WeightMin":)" +
                                           ToText(weightMin) + R"(,"WeightMax":)" + ToText(weightMax) +
                                           R"(,"Rare":"common","Prefab":"Prefabs/Fish/fish_1"}]})",
                                       *configs->FishConfig);
        FishTemplates::Register(*configs->FishConfig, *configs->RareConfig);
    }

    BoxCollider& AddBox(const std::string& name, const char* layer, const Vector3& centre,
                        const Vector3& size, bool isTrigger)
    {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(LayerMask::NameToLayer(layer));
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = isTrigger;
        return box;
    }

    // The sea in front of the player, surface at y = 0, beyond the ground block.
    void AddWater() { AddBox("Water", "Water", {0, -1, 21}, {40, 2, 38}, true); }

    void Press()
    {
        InputSystem::Get().QueuePointer({150, 150}, PointerAction::Down);
        Step(1, kFrame);
    }
    void Release()
    {
        InputSystem::Get().QueuePointer({150, 150}, PointerAction::Up);
        Step(1, kFrame);
    }

    // Held for 0.4 s: the slider is open.
    void OpenSlider()
    {
        Press();
        Step(2, kFrame);
        ASSERT_EQ(controller->fishingState(), FishingState::Throwing);
    }

    // Until the float lands or the time-out ends the attempt.
    void CastAndWaitForLanding()
    {
        OpenSlider();
        Release();
        WaitForLanding();
    }

    void WaitForLanding()
    {
        for (int i = 0;
             i < 50 && !Bite().gameObject().activeSelf() && controller->fishingState() != FishingState::None;
             ++i)
            Step(1, kFrame);
    }

    // At most nine taps end a bite stage.
    void TapUntilBiteEnds()
    {
        for (int tap = 0; tap < 9 && Bite().gameObject().activeSelf(); ++tap)
            Bite()._button->onClick.Invoke();
    }

    // Through the bite stage by tapping the bite button until the stage ends.
    void CastAndHook()
    {
        CastAndWaitForLanding();
        ASSERT_TRUE(Bite().gameObject().activeSelf());
        TapUntilBiteEnds();
        ASSERT_EQ(controller->fishingState(), FishingState::Pulling);
    }

    // The newest caught fish that jumps out of the water.
    Transform& JumpingFish() const
    {
        Transform* found = nullptr;
        for (const auto& object : engine->objects())
            if (object->name() == "fish_1 (Clone)" && object->transform().parent() == nullptr)
                found = &object->transform();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    FishingUI& Ui() const { return *ui->FishingUI; }
    WaitingTapButton& Bite() const { return *Ui().WaitingTapButton; }
    PullingFish& Pull() const { return *Ui().PullingFish; }
    std::string Toast() const
    {
        const GameObject& toast = ui->WarningText->gameObject();
        return toast.activeSelf() ? ui->WarningText->_text->text : "";
    }
    // The state layer 1 plays or fades into.
    bool Plays(const std::string& state) const
    {
        const Animator& animator = *controller->_animator;
        return animator.IsInTransition(1) ? animator.GetNextAnimatorStateInfo(1).IsName(state)
                                          : animator.GetCurrentAnimatorStateInfo(1).IsName(state);
    }
    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const auto& event : analytics->events())
            names.push_back(event.name);
        return names;
    }

    Configs* configs = nullptr;
    UIManager* ui = nullptr;
    GameObject* tapZone = nullptr;
    BoxCollider* ground = nullptr;
    GameObject* player = nullptr;
    FishingController* controller = nullptr;
    Rod* rod = nullptr;
    RodFloat* rodFloat = nullptr;
    std::vector<std::string> calls;
};
