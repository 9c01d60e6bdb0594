#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <optional>

class GameObject;
class Image;
class RectTransform;
class Slider;

// The pulling minigame: a fish marker wanders along a bar on its own while the player steers a catch
// frame (held finger: to the right, released: drifting left). Progress fills while the frame holds
// the marker and drains otherwise; full lands the fish, empty loses it. Positions and sizes are
// canvas units along the bar; the frame and the marker are anchored at the bar's pivot.
class PullingFish : public Behaviour
{
public:
    // The pull's result (true: caught), raised once per pull, before the widget hides itself.
    static inline PerRun<Event<bool>> OnFinish;

    // Shows the widget and starts a pull: frame and marker in the middle, progress at 0.4. The
    // frame's speed and the marker's smoothing velocity carry over from the previous pull.
    void StartPull();
    // A heavier fish for the rod's limit (negative: no limit) makes everything faster and farther;
    // the rod's resilience widens the frame. Luck and stability take no part.
    void SetDifficulty(float fishWeight, float rodWeightMax, float rodResilience, float rodLuck = 0.0f,
                       float rodStability = 0.0f);

    void OnEnable() override;
    void Update() override;

    Ref<RectTransform> _background;
    Ref<RectTransform> _catchFrame;
    Ref<RectTransform> _target;
    // Range 0 to 1.
    Ref<Slider> _progressSlider;
    Ref<GameObject> _leftArrow;
    Ref<GameObject> _rightArrow;
    // The frame's colour while it holds the marker, and while it does not.
    Color _inside = Color::green();
    Color _outside = Color::red();

    // The frame's greatest speeds to the left and to the right, and its change of speed per second.
    float baseSpeed = 50.0f;
    float maxSpeed = 200.0f;
    float acceleration = 5.0f;
    // 1 to 3.5, set by SetDifficulty.
    float difficulty = 1.0f;
    // One move of the marker, before the difficulty.
    float minMoveDistance = 120.0f;
    float maxMoveDistance = 300.0f;
    // Progress gained and lost per second.
    float progressIncreaseRate = 0.5f;
    float progressDecreaseRate = 0.3f;

private:
    static float DifficultyFor(float fishWeight, float rodWeightMax);
    void WidenCatchFrame(float rodResilience);
    void MoveCatchFrame(float deltaTime);
    void MoveTarget(float deltaTime);
    void ChooseTargetDestination();
    // Keeps a rect of this width inside the bar.
    float ClampAlongBar(float x, float width) const;
    void ClampIntoBar(RectTransform& rect) const;
    bool IsTargetInsideFrame() const;
    void UpdateProgress(float deltaTime);
    void ShowProgress();
    void Finish(bool isSuccess);

    Vector2 _targetDestination;
    float _currentSpeed = 0.0f;
    Vector2 _targetVelocity;
    float _delayTimer = 0.0f;
    // Kept here rather than only on the bar, so a pull ends even without a progress bar.
    float _progress = 0.0f;
    Ref<Image> _catchFrameImage;
    // The frame's width before any rod widened it, so every pull widens the same width.
    std::optional<float> _catchFrameBaseWidth;
};
