/*
 * Runs the wait for a bite as a race between a timer and a tap count. StartWait draws the goals,
 * Update advances the timer, and OnClick counts taps while pushing the deadline back. Whichever
 * goal is met first, or the fail button, ends in Finish, which raises the result and hides the
 * widget.
 */
#include "game/ui/fishing/WaitingTapButton.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/configs/Configs.h"
#include "game/main/SaveManager.h"

namespace {
constexpr float kLongestBaitSeconds = 10.0f;
constexpr float kSecondsPerTap = 1.0f;
constexpr int kFewestTaps = 5;
constexpr int kMostTaps = 9;
} // namespace

void WaitingTapButton::StartWait()
{
    _baitTimer = 0.0f;
    // Bait speed is a percentage taken off the longest wait: 30 gives 7 s, and 100 gives 0, which
    // ends the stage at the first Update.
    _baitTime = kLongestBaitSeconds - (EquippedRodBaitSpeed() / 100.0f) * kLongestBaitSeconds;
    // The integer range excludes its upper bound, so the added 1 makes nine taps possible.
    _targetClickCount = Random::Range(kFewestTaps, kMostTaps + 1);
    _clickedCount = 0;
    gameObject().SetActive(true);
    // Needs the _buttonRectTransform that Awake fills, so it comes after the activation.
    MoveToRandomPosition();
}

void WaitingTapButton::Awake()
{
    if (_button) {
        _buttonRectTransform = dynamic_cast<RectTransform*>(&_button->transform());
        _button->onClick.AddListener(this, &WaitingTapButton::OnClick);
    }
    if (_failButton)
        _failButton->onClick.AddListener(this, &WaitingTapButton::FailButton_OnClick);
}

void WaitingTapButton::Update()
{
    _baitTimer += Time::deltaTime();
    if (_baitTimer >= _baitTime)
        Finish(true);
}

float WaitingTapButton::EquippedRodBaitSpeed()
{
    const std::string& rodId = SaveManager::Data().currentRod;
    const Configs* configs = Configs::Instance();
    const RodConfig::RodData* rod =
        configs != nullptr && configs->RodConfig ? configs->RodConfig->GetRodData(rodId) : nullptr;
    if (rod != nullptr)
        return rod->BaitSpeed;
    Debug::LogWarning(Format("No rod data for {0}: the bite waits the longest bait time", rodId));
    // A speed of 0 keeps the full 10 s, so the stage still works without a config row.
    return 0.0f;
}

void WaitingTapButton::MoveToRandomPosition()
{
    if (!_targetArea || !_buttonRectTransform)
        return;
    const Rect area = _targetArea->rect();
    const float x = Random::Range(area.x, area.x + area.width);
    // Only the button's own position is kept within the area, so near an edge part of the button
    // can reach past it.
    const float y = Random::Range(area.y, area.y + area.height);
    _buttonRectTransform->SetAnchoredPosition({x, y});
}

void WaitingTapButton::OnClick()
{
    // Tapping too few times only lengthens the stage: three taps turn a 7 s wait into 10 s.
    _baitTime += kSecondsPerTap;
    MoveToRandomPosition();
    ++_clickedCount;
    if (_clickedCount >= _targetClickCount)
        Finish(true);
}

void WaitingTapButton::FailButton_OnClick()
{
    Finish(false);
}

void WaitingTapButton::Finish(bool isSuccess)
{
    OnFinish.Invoke(isSuccess);
    gameObject().SetActive(false);
}
