#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "game/configs/RodConfig.h"
#include "game/fishing/FishingState.h"
#include "game/main/SaveData.h"

#include <optional>
#include <string>

class Animator;
class FishingUI;
class Rod;
class RodBackPack;

// The player's fishing state machine: a hold on the tap zone opens the throw-power slider, the
// release throws the float, the float on the water starts the bite stage and a bite the pulling
// minigame; the attempt then ends with a catch or a lost fish. Each stage reports back through its
// widget's static callback, which the controller listens to only while that stage runs.
class FishingController : public Behaviour
{
public:
    // The throw-power slider has opened.
    static inline PerRun<Event<>> OnFishingStart;
    // An attempt has ended, whichever way (also a quick tap, with no start before it).
    static inline PerRun<Event<>> OnFishingFinish;

    // Rod in the hands and tap zone shown when on, rod on the back when off.
    void ChangeFishingMode(bool value);
    void StartFishingTapZone_OnDown();
    void StartFishingTapZone_OnUp();
    void ChooseThrowPower();
    void ThrowRod();
    void StartWait();
    void StartPull();
    void StopFishing(bool isSuccess, bool showNotification);
    void TakeFishToHands(const std::string& id);
    void HideFish();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    FishingState fishingState() const { return _fishingState; }
    GameObject* currentFishInHands() const { return _currentFishInHands.get(); }

    // The character's animator; the fishing states live on its layer 1.
    Ref<Animator> _animator;
    Ref<::Rod> _rod;
    Ref<RodBackPack> _rodBackpack;
    // Its pointer down and up are bound to StartFishingTapZone_OnDown and _OnUp.
    Ref<GameObject> _startFisingTapZone;
    // Layers on which a caught fish may land after its jump.
    int _fishDropLayer = 0;
    // Parent of the fish model held in the hands.
    Ref<Transform> _fishHands;

    bool IsFishingModeActive = false;

private:
    static FishingUI* FishingUi();
    static const RodConfig::RodData* EquippedRod();
    // False when the table has no fish for the island's rarity and the rod.
    bool GenerateFishData(const RodConfig::RodData& rod);
    void SpawnAndJumpFish();
    void RodFloat_OnFloatOnSurface(bool isWater);
    void WaitingButton_OnFinish(bool isSuccess);
    void PullingFish_OnFinish(bool isSuccess);
    void RemoveStageHandlers();
    void CrossFade(const char* state);
    void ShowTapZone(bool value);

    FishingState _fishingState = FishingState::None;
    // Game time the tap zone has been held.
    float _pressingTime = 0.0f;
    bool _isPressing = false;
    SaveData::FishData _currentFishData;
    Ref<GameObject> _currentFishInHands;
    // Game time since the throw, while the float has not landed.
    std::optional<float> _floatFlightTime;
};
