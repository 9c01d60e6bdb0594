/*
 * Runs a fishing attempt as a state machine: None, Throwing, Waiting, Pulling and back to None. A
 * long press opens the power slider and its release throws the float; after that the float's
 * landing, the bite button and the pulling minigame each report through a static event whose
 * handler starts the next stage or ends the attempt. A handler is added as its stage begins and
 * removed when it fires. StopFishing is the common exit: it settles the catch held in
 * _currentFishData, then clears handlers, timers and state.
 */
#include "game/fishing/FishingController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/configs/Configs.h"
#include "game/fishing/Rod.h"
#include "game/fishing/RodBackPack.h"
#include "game/fishing/RodFloat.h"
#include "game/islands/LocationManager.h"
#include "game/main/FishValues.h"
#include "game/main/SaveManager.h"
#include "game/sdks/Analytics.h"
#include "game/ui/Notification.h"
#include "game/ui/UIManager.h"
#include "game/ui/fishing/FishPreview.h"
#include "game/ui/fishing/FishingUI.h"
#include "game/ui/fishing/PullingFish.h"
#include "game/ui/fishing/ThrowingPowerSlider.h"
#include "game/ui/fishing/WaitingTapButton.h"

namespace {
// A hold longer than this opens the throw-power slider; a shorter tap cancels.
constexpr float kHoldSeconds = 0.3f;
// A float that has found no surface of its layers by then (fell past everything, or lies on a
// surface it does not stop on) ends the attempt.
constexpr float kFloatFlightTimeoutSeconds = 10.0f;
constexpr int kFishingLayer = 1;
// In passes of the state faded into, not seconds.
constexpr float kCrossFadeDuration = 0.2f;
constexpr const char* kCarryingParameter = "IsCarring";

// The caught fish jumps from the float to a spot near the player's feet.
constexpr float kDropSpreadX = 1.0f;
constexpr float kDropSpreadZ = 2.0f;
// The ray starts 2 above the player's position and is 5 long, so it finds ground from 2 above to 3
// below that position.
constexpr float kDropRayHeight = 2.0f;
constexpr float kDropRayLength = 5.0f;
constexpr float kDropLift = 0.5f;
constexpr float kJumpPower = 2.0f;
constexpr float kJumpSeconds = 1.0f;
// The jump takes 1 second of these, so the fish stays about 4 more where it landed.
constexpr float kJumpingFishLifetimeSeconds = 5.0f;

// Kilograms to the tenth, halves to the even tenth: 1.25 gives 1.2 and 1.35 gives 1.4.
float RoundToTenth(float kilograms)
{
    return static_cast<float>(Mathf::RoundToInt(kilograms * 10.0f)) / 10.0f;
}

// Null means that there is no model to show, with the reason already logged; the callers then skip
// the model and carry on.
const Template* FishTemplate(const std::string& id)
{
    const Configs* configs = Configs::Instance();
    const FishConfig::FishData* fish =
        configs != nullptr && configs->FishConfig ? configs->FishConfig->GetFishData(id) : nullptr;
    if (fish == nullptr) {
        Debug::LogError(Format("No fish data for {0}: no model to show", id));
        return nullptr;
    }
    const Template* model = Resources::Load(fish->Prefab);
    if (model == nullptr)
        Debug::LogError(Format("No template {0} for fish {1}", fish->Prefab, id));
    return model;
}
} // namespace

void FishingController::ChangeFishingMode(bool value)
{
    // Kept because StopFishing reads it to decide whether the tap zone comes back after an
    // attempt.
    IsFishingModeActive = value;
    if (_rod)
        _rod->gameObject().SetActive(value);
    if (_rodBackpack)
        _rodBackpack->gameObject().SetActive(!value);
    ShowTapZone(value);
}

void FishingController::StartFishingTapZone_OnDown()
{
    _isPressing = true;
    _pressingTime += Time::deltaTime();
    CrossFade("Fishing_1");
}

void FishingController::StartFishingTapZone_OnUp()
{
    // A press of 0.2 s is cancelled here; one of 0.4 s is left to Update, which opens the slider
    // once the time passes the limit.
    if (_pressingTime <= kHoldSeconds)
        StopFishing(false, false);
}

void FishingController::ChooseThrowPower()
{
    FishingUI* ui = FishingUi();
    if (ui == nullptr || !ui->ThrowingPowerSlider) {
        Debug::LogError("No throw-power slider: the attempt ends");
        StopFishing(false, false);
        return;
    }
    ui->gameObject().SetActive(true);
    ui->ThrowingPowerSlider->StartThrow();
    _fishingState = FishingState::Throwing;
    // With the zone hidden, the release that throws is read from the mouse in Update, not from the
    // zone.
    ShowTapZone(false);
    OnFishingStart.Invoke();
}

void FishingController::ThrowRod()
{
    // Leaving Throwing keeps Update from throwing again on a later release. Waiting covers both
    // the float's flight and the wait for a bite; only during the flight does _floatFlightTime
    // hold a value.
    _fishingState = FishingState::Waiting;
    FishingUI* ui = FishingUi();
    const float power =
        ui != nullptr && ui->ThrowingPowerSlider ? ui->ThrowingPowerSlider->CompleteThrow() : 0.0f;
    if (_rod)
        _rod->ThrowFloat(power);
    CrossFade("Fishing_2");
    RodFloat::OnFloatOnSurface.Add(this, &FishingController::RodFloat_OnFloatOnSurface);
    // Giving the optional a value starts the timeout that Update counts.
    _floatFlightTime = 0.0f;
}

void FishingController::StartWait()
{
    FishingUI* ui = FishingUi();
    if (ui == nullptr || !ui->WaitingTapButton) {
        Debug::LogError("No bite button: the attempt ends");
        StopFishing(false, false);
        return;
    }
    ui->WaitingTapButton->StartWait();
    WaitingTapButton::OnFinish.Add(this, &FishingController::WaitingButton_OnFinish);
    _fishingState = FishingState::Waiting;
    CrossFade("Fishing_3");
}

void FishingController::StartPull()
{
    FishingUI* ui = FishingUi();
    if (ui == nullptr || !ui->PullingFish) {
        Debug::LogError("No pulling minigame: the attempt ends");
        StopFishing(false, false);
        return;
    }
    // The save may name a rod that the table no longer has, so the row is checked before the
    // minigame starts.
    const RodConfig::RodData* rod = EquippedRod();
    if (rod == nullptr) {
        Debug::LogError(Format("No rod data for {0}: the attempt ends", SaveManager::Data().currentRod));
        StopFishing(false, false);
        return;
    }
    // A bite with nothing to pull counts as a fish that got away.
    if (!GenerateFishData(*rod)) {
        StopFishing(false, true);
        return;
    }
    PullingFish& pull = *ui->PullingFish;
    pull.StartPull();
    // Uses the weight that GenerateFishData has just stored, already rounded. WeightMax goes in as
    // the table has it, so a rod without a limit passes a negative number.
    pull.SetDifficulty(_currentFishData.Weight, rod->WeightMax, rod->Resilience);
    _fishingState = FishingState::Pulling;
    PullingFish::OnFinish.Add(this, &FishingController::PullingFish_OnFinish);
    CrossFade("Fishing_4");
}

// Success takes precedence: showNotification matters only for a failed attempt. With both false,
// as after a short tap or a missing UI part, the attempt ends without a message or an analytics
// event.
void FishingController::StopFishing(bool isSuccess, bool showNotification)
{
    const std::string& rodId = SaveManager::Data().currentRod;
    if (isSuccess) {
        FishValues::Add(_currentFishData.Id, _currentFishData.Weight);
        if (UIManager* manager = UIManager::Instance(); manager != nullptr && manager->FishPreview)
            manager->FishPreview->Show(_currentFishData.Id, _currentFishData.Weight);
        // Must come before HideFloat below, because the fish starts its jump at the float's
        // position.
        SpawnAndJumpFish();
        Analytics::FishingSuccess(_currentFishData.Id, rodId);
    } else if (showNotification) {
        Notification::Show("The fish broke");
        Analytics::FishingFail(rodId);
    }

    // An ended attempt listens to no stage, however it ended.
    RemoveStageHandlers();
    _floatFlightTime.reset();
    _isPressing = false;
    _fishingState = FishingState::None;
    _pressingTime = 0.0f;
    CrossFade("New State");
    if (FishingUI* ui = FishingUi())
        ui->gameObject().SetActive(false);
    if (_rod)
        _rod->HideFloat();
    ShowTapZone(IsFishingModeActive);
    // Comes last, so that listeners find the attempt fully reset. It also fires for attempts that
    // ended before OnFishingStart, such as a short tap, so the two events do not always come in
    // pairs.
    OnFishingFinish.Invoke();
}

void FishingController::TakeFishToHands(const std::string& id)
{
    // The old fish goes before the new one is looked up, so an id without a model leaves the hands
    // empty.
    if (_currentFishInHands)
        Object::Destroy(_currentFishInHands.get());
    _currentFishInHands = nullptr;
    const Template* model = FishTemplate(id);
    if (model == nullptr)
        return;
    _currentFishInHands = Instantiate(*model, _fishHands.get());
}

void FishingController::HideFish()
{
    // With empty hands FishValues::CurrentFish is left as it is; it is cleared only together with
    // a fish in the hands.
    if (!_currentFishInHands)
        return;
    Object::Destroy(_currentFishInHands.get());
    _currentFishInHands = nullptr;
    FishValues::CurrentFish.reset();
}

void FishingController::Start()
{
    // Sets the same picture as ChangeFishingMode(false), but leaves IsFishingModeActive alone.
    if (_rod)
        _rod->gameObject().SetActive(false);
    if (_rodBackpack)
        _rodBackpack->gameObject().SetActive(true);
    ShowTapZone(false);
}

void FishingController::Update()
{
    // Once ChooseThrowPower succeeds the state is Throwing, so the press is no longer timed.
    if (_fishingState == FishingState::None && _isPressing) {
        _pressingTime += Time::deltaTime();
        if (_pressingTime > kHoldSeconds)
            ChooseThrowPower();
    }
    // Checked after the press, so a release in the very frame that opens the slider throws at
    // once.
    if (_fishingState == FishingState::Throwing && Input::GetMouseButtonUp(0))
        ThrowRod();
    if (_floatFlightTime) {
        *_floatFlightTime += Time::deltaTime();
        // StopFishing empties the optional, so the timeout fires once per throw.
        if (*_floatFlightTime >= kFloatFlightTimeoutSeconds) {
            Debug::Log("The float found no water: the attempt ends");
            StopFishing(false, false);
        }
    }
    // Derived from the held fish on each frame, so the methods that change it need not touch the
    // animator.
    if (_animator)
        _animator->SetBool(kCarryingParameter, static_cast<bool>(_currentFishInHands));
}

void FishingController::OnDestroy()
{
    // The events are static and outlive this object; a handler left behind would be called on a
    // destroyed controller.
    RemoveStageHandlers();
}

FishingUI* FishingController::FishingUi()
{
    UIManager* manager = UIManager::Instance();
    return manager != nullptr ? manager->FishingUI.get() : nullptr;
}

// The result points into the table's rows, so it must not be kept across a refill or load.
const RodConfig::RodData* FishingController::EquippedRod()
{
    const Configs* configs = Configs::Instance();
    return configs != nullptr && configs->RodConfig
               ? configs->RodConfig->GetRodData(SaveManager::Data().currentRod)
               : nullptr;
}

bool FishingController::GenerateFishData(const RodConfig::RodData& rod)
{
    const Configs* configs = Configs::Instance();
    if (configs == nullptr || !configs->LocationConfig || !configs->FishConfig) {
        Debug::LogError("No location or fish table: no fish to catch");
        return false;
    }
    LocationManager* locations = LocationManager::Instance();
    // Without a LocationManager, -1 normally matches no entry, and LocationConfig falls back to
    // its first one.
    const int locationId = locations != nullptr ? locations->GetCurrentId() : -1;
    const std::optional<std::string> rare = configs->LocationConfig->GetRare(locationId);
    Debug::LogError(Format("{0}", locationId));

    float weight = 0.0f;
    // If no rarity was drawn, only fish without a rarity qualify.
    const FishConfig::FishData* fish = configs->FishConfig->GetRandomFish(rare, rod.WeightMax, weight);
    if (fish == nullptr)
        return false;
    // Rounding comes after the draw, so a drawn 4.97 is stored, shown and pulled as 5.0.
    _currentFishData = SaveData::FishData(fish->Id, RoundToTenth(weight));
    return true;
}

void FishingController::SpawnAndJumpFish()
{
    const Template* model = FishTemplate(_currentFishData.Id);
    if (model == nullptr)
        return;
    const Transform* from = _rod ? _rod->RodFloatTransform() : nullptr;
    const Vector3 self = transform().position();
    GameObject& fish = Instantiate(*model, from != nullptr ? from->position() : self, Quaternion::identity());

    const float dx = Random::Range(-kDropSpreadX, kDropSpreadX);
    const float dz = Random::Range(-kDropSpreadZ, kDropSpreadZ);
    RaycastHit hit;
    const bool found = Physics::Raycast(self + Vector3(dx, kDropRayHeight, dz), Vector3::down(), hit,
                                        kDropRayLength, _fishDropLayer, QueryTriggerInteraction::Ignore);
    // Where the ray finds nothing, the player's own height stands in for the ground.
    const float ground = found ? hit.point.y : self.y;
    Tweens::Jump(fish.transform(), {self.x + dx, ground + kDropLift, self.z + dz}, kJumpPower, 1,
                 kJumpSeconds)
        .SetEase(Ease::OutQuad);
    Object::Destroy(fish, kJumpingFishLifetimeSeconds);
}

void FishingController::RodFloat_OnFloatOnSurface(bool isWater)
{
    RodFloat::OnFloatOnSurface.Remove(this, &FishingController::RodFloat_OnFloatOnSurface);
    // The float has landed, so the flight timeout must not end the stages that follow.
    _floatFlightTime.reset();
    if (isWater)
        StartWait();
    else
        StopFishing(false, false);
}

void FishingController::WaitingButton_OnFinish(bool isSuccess)
{
    WaitingTapButton::OnFinish.Remove(this, &FishingController::WaitingButton_OnFinish);
    if (isSuccess)
        StartPull();
    else
        StopFishing(false, true);
}

void FishingController::PullingFish_OnFinish(bool isSuccess)
{
    PullingFish::OnFinish.Remove(this, &FishingController::PullingFish_OnFinish);
    StopFishing(isSuccess, true);
}

void FishingController::RemoveStageHandlers()
{
    // Called at whatever stage an attempt ends, so some of these handlers are usually not
    // registered, and Remove has to accept that.
    RodFloat::OnFloatOnSurface.Remove(this, &FishingController::RodFloat_OnFloatOnSurface);
    WaitingTapButton::OnFinish.Remove(this, &FishingController::WaitingButton_OnFinish);
    PullingFish::OnFinish.Remove(this, &FishingController::PullingFish_OnFinish);
}

void FishingController::CrossFade(const char* state)
{
    if (_animator)
        _animator->CrossFade(state, kCrossFadeDuration, kFishingLayer);
}

void FishingController::ShowTapZone(bool value)
{
    if (_startFisingTapZone)
        _startFisingTapZone->SetActive(value);
}
