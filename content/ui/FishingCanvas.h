#pragma once

#include "engine/core/Ref.h"

class FishPreview;
class FishingUI;
class GameObject;
class PullingFish;
class RectTransform;
class ThrowingPowerSlider;
class UIManager;
class WaitingTapButton;

// The fishing pieces of the main canvas, laid out for 1280 x 720 and wired into UIManager: the
// start-fishing tap zone, the FishingUI with its three stage widgets, and the catch preview. Built
// before the shell's own pieces, so that those lie above the full-screen tap zone.
//
//   Canvas/FishingTapZone                          pointer down and up, for the fishing controller
//   Canvas/FishingUI/ThrowingPowerSlider/Slider
//   Canvas/FishingUI/ThrowingPowerSlider/PowerText
//   Canvas/FishingUI/WaitingTapButton/Button        jumps within WaitingTapButton's own rectangle
//   Canvas/FishingUI/WaitingTapButton/FailButton
//   Canvas/FishingUI/PullingFish/Bar/CatchFrame, .../Bar/Target, .../PullingFish/Progress
//   Canvas/FishPreview
class FishingCanvas
{
public:
    static constexpr const char* kTapZoneName = "FishingTapZone";

    static FishingCanvas Build(UIManager& manager, RectTransform& root);
    // The tap zone of the canvas that holds `manager`, for the scene to hand to the controller.
    static Ref<GameObject> FindTapZone(const UIManager& manager);

    // Inactive until the controller turns fishing mode on.
    Ref<GameObject> tapZone;
    Ref<::FishingUI> fishingUI;
    Ref<::FishPreview> fishPreview;

private:
    static GameObject& BuildTapZone(RectTransform& root);
    static ThrowingPowerSlider& BuildThrowingPowerSlider(RectTransform& parent);
    static WaitingTapButton& BuildWaitingTapButton(RectTransform& parent);
    static PullingFish& BuildPullingFish(RectTransform& parent);
    static FishPreview& BuildFishPreview(RectTransform& root);
};
