/*
 * Runs the pull frame by frame, from StartPull until Finish reports the result and hides the
 * widget. Update moves the frame and the marker, then lets their overlap raise or drain _progress,
 * which alone decides the end. SetDifficulty feeds the movement through the shared difficulty
 * factor, so it should run before StartPull, which already uses that factor for the marker's first
 * destination. Positions are centres along the bar, and both rects are clamped so that their edges
 * stay within it.
 */
#include "game/ui/fishing/PullingFish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace {
// Nothing moves during the first second of a pull.
constexpr float kStillSeconds = 1.0f;
constexpr float kStartProgress = 0.4f;
// The pull is won slightly before the bar is full. From 0.4, at the default gain of 0.5 per
// second, that takes 1.1 s of unbroken overlap.
constexpr float kCatchProgress = 0.95f;
constexpr float kEasiest = 1.0f;
constexpr float kHardest = 3.5f;
// The rod limit that means no limit; any other negative limit is a limit below every fish's weight.
constexpr float kNoLimit = -1.0f;
// With no limit, a fish of this weight is half as hard as the hardest.
constexpr float kNoLimitHalfWeight = 3.5f;
// Within this distance the marker has arrived and heads somewhere else.
constexpr float kArrivedDistance = 1.0f;

float Width(const RectTransform& rect)
{
    return rect.rect().width;
}

void SetX(RectTransform& rect, float x)
{
    Vector2 position = rect.anchoredPosition();
    position.x = x;
    rect.SetAnchoredPosition(position);
}
} // namespace

void PullingFish::StartPull()
{
    gameObject().SetActive(true);
    if (_catchFrame)
        SetX(*_catchFrame, 0.0f);
    if (_target)
        SetX(*_target, 0.0f);
    _delayTimer = 0.0f;
    _progress = kStartProgress;
    ShowProgress();
    // Runs after the marker is back at 0, because the destination is measured from its current
    // position.
    ChooseTargetDestination();
}

void PullingFish::SetDifficulty(float fishWeight, float rodWeightMax, float rodResilience, float, float)
{
    WidenCatchFrame(rodResilience);
    difficulty = DifficultyFor(fishWeight, rodWeightMax);
}

void PullingFish::OnEnable()
{
    _catchFrameImage = _catchFrame ? _catchFrame->GetComponent<Image>() : nullptr;
}

void PullingFish::Update()
{
    const float deltaTime = Time::deltaTime();
    _delayTimer += deltaTime;
    if (_delayTimer >= kStillSeconds) {
        MoveCatchFrame(deltaTime);
        MoveTarget(deltaTime);
    }
    // Progress also counts during the still second. Frame and marker both rest at 0 and overlap,
    // so at the default gain the bar climbs from 0.4 to about 0.9 before anything moves.
    UpdateProgress(deltaTime);
}

float PullingFish::DifficultyFor(float fishWeight, float rodWeightMax)
{
    // A weightless (or unreadable) fish is the easiest; a rod whose limit is 0 has every fish at
    // or above its limit. Both would otherwise divide by zero.
    if (!(fishWeight > 0.0f))
        return kEasiest;
    float ratio = 1.0f;
    // Without a limit the ratio approaches 1 but never exceeds it: a weight of 3.5 gives 0.5, and
    // 10.5 gives 0.75.
    if (rodWeightMax == kNoLimit)
        ratio = fishWeight / (fishWeight + kNoLimitHalfWeight);
    else if (rodWeightMax != 0.0f)
        ratio = fishWeight / rodWeightMax;
    if (!(ratio >= 0.0f))
        return kEasiest;
    // A fish of 2 on a limit of 4 has ratio 0.5 and difficulty 2.25. A fish of 6 on the same rod
    // is capped at ratio 1, so 3.5.
    return kEasiest + (kHardest - kEasiest) * std::min(ratio, 1.0f);
}

void PullingFish::WidenCatchFrame(float rodResilience)
{
    if (!_catchFrame)
        return;
    RectTransform& frame = *_catchFrame;
    // Measured once, before the first change; measuring again later would stack one rod's widening
    // on another's.
    if (!_catchFrameBaseWidth)
        _catchFrameBaseWidth = Width(frame);
    // A resilience of 20 gives 1.2 times the base width; at -100 or below the width stops at 0
    // instead of turning negative.
    const float factor = std::max(0.0f, 1.0f + rodResilience / 100.0f);
    Vector2 size = frame.sizeDelta();
    // sizeDelta equals the width only when the anchors coincide, so the missing difference is
    // added instead. With a base of 100, a factor of 1.2 and a current width of 150, the change is
    // -30.
    size.x += *_catchFrameBaseWidth * factor - Width(frame);
    frame.SetSizeDelta(size);
}

void PullingFish::MoveCatchFrame(float deltaTime)
{
    const float push = Input::GetMouseButton(0) ? acceleration : -acceleration;
    // Input changes the speed, not the position, so the frame keeps sliding right after release
    // until the speed has passed through 0.
    _currentSpeed = Mathf::Clamp(_currentSpeed + push * deltaTime, -baseSpeed, maxSpeed);
    if (_leftArrow)
        _leftArrow->SetActive(_currentSpeed < 0.0f);
    if (_rightArrow)
        _rightArrow->SetActive(_currentSpeed > 0.0f);
    if (!_catchFrame)
        return;
    RectTransform& frame = *_catchFrame;
    SetX(frame, frame.anchoredPosition().x + _currentSpeed * difficulty * deltaTime);
    // The clamp stops the position but not _currentSpeed. A frame held at the right end with speed
    // 20 needs 4 s of release, at the default acceleration, before it turns back.
    ClampIntoBar(frame);
}

void PullingFish::MoveTarget(float deltaTime)
{
    if (!_target)
        return;
    RectTransform& target = *_target;
    // From 1.5 s at the easiest towards 0.2 s at a difficulty of 20.
    const float smoothTime = 1.5f - 1.3f * Mathf::Clamp01((difficulty - 1.0f) / 19.0f);
    target.SetAnchoredPosition(Vector2::SmoothDamp(target.anchoredPosition(), _targetDestination,
                                                   _targetVelocity, smoothTime, deltaTime));
    ClampIntoBar(target);
    // Tested after the clamp, on the position actually shown.
    if (Vector2::Distance(target.anchoredPosition(), _targetDestination) < kArrivedDistance)
        ChooseTargetDestination();
}

void PullingFish::ChooseTargetDestination()
{
    if (!_target)
        return;
    const RectTransform& target = *_target;
    // With the default distances a move is 60 to 150 units at difficulty 1 and 210 to 525 at 3.5.
    const float length = Random::Range(minMoveDistance, maxMoveDistance) * difficulty * 0.5f;
    const Vector2 position = target.anchoredPosition();
    const float x = Random::value() > 0.5f ? position.x + length : position.x - length;
    // The destination is clamped like the marker itself, since one beyond the bar could never be
    // reached and the marker would stop there. A marker at the edge that draws the outward
    // direction simply draws again on arrival.
    _targetDestination = {ClampAlongBar(x, Width(target)), position.y};
}

float PullingFish::ClampAlongBar(float x, float width) const
{
    if (!_background)
        return x;
    const Rect bar = _background->rect();
    // Half the width is kept free at both ends: on a bar from -200 to 200, a rect 50 wide keeps
    // its centre between -175 and 175.
    return Mathf::Clamp(x, bar.x + width * 0.5f, bar.x + bar.width - width * 0.5f);
}

void PullingFish::ClampIntoBar(RectTransform& rect) const
{
    SetX(rect, ClampAlongBar(rect.anchoredPosition().x, Width(rect)));
}

bool PullingFish::IsTargetInsideFrame() const
{
    if (!_catchFrame || !_target)
        return false;
    const float frameX = _catchFrame->anchoredPosition().x;
    const float frameHalf = Width(*_catchFrame) * 0.5f;
    const float targetX = _target->anchoredPosition().x;
    const float targetHalf = Width(*_target) * 0.5f;
    // Touching is enough; the marker need not be fully covered. A frame 100 wide at 0 holds a
    // marker 20 wide from x = -60 to 60.
    return targetX + targetHalf >= frameX - frameHalf && targetX - targetHalf <= frameX + frameHalf;
}

void PullingFish::UpdateProgress(float deltaTime)
{
    const bool inside = IsTargetInsideFrame();
    _progress += inside ? progressIncreaseRate * deltaTime : -progressDecreaseRate * deltaTime;
    if (_catchFrameImage)
        _catchFrameImage->color = inside ? _inside : _outside;
    _progress = Mathf::Clamp01(_progress);
    ShowProgress();
    if (_progress <= 0.0f)
        Finish(false);
    else if (_progress >= kCatchProgress)
        Finish(true);
}

void PullingFish::ShowProgress()
{
    if (_progressSlider)
        _progressSlider->SetValue(_progress);
}

void PullingFish::Finish(bool isSuccess)
{
    // Listeners run while the widget is still active. One that called StartPull from here would
    // have its new pull hidden by the next line.
    OnFinish.Invoke(isSuccess);
    gameObject().SetActive(false);
}
