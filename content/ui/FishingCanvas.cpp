#include "content/ui/FishingCanvas.h"

#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/SelfDisable.h"
#include "game/ui/UIManager.h"
#include "game/ui/fishing/FishPreview.h"
#include "game/ui/fishing/FishingUI.h"
#include "game/ui/fishing/PullingFish.h"
#include "game/ui/fishing/ThrowingPowerSlider.h"
#include "game/ui/fishing/WaitingTapButton.h"

namespace {
// The catch preview stays this long, in real time, after each catch.
constexpr float kPreviewSeconds = 3.0f;

// The pull's feel. The frame turns slowly, like a reel under load: from full speed one way to full
// speed the other takes 1.7 s, so following a fish means letting go before it is reached. A heavy
// fish wanders far enough to reach the bar's ends, but holding or waiting at an end does not land
// it: the progress drains four times as fast as it fills, and filling it from the start takes
// 5.5 s of the fish inside the frame.
struct PullTuning
{
    float frameSpeed;
    float frameAcceleration;
    float frameWidth;
    float shortestMove;
    float longestMove;
    float progressGain;
    float progressLoss;
};
constexpr PullTuning kPull{.frameSpeed = 250.0f,
                           .frameAcceleration = 300.0f,
                           .frameWidth = 140.0f,
                           .shortestMove = 160.0f,
                           .longestMove = 360.0f,
                           .progressGain = 0.1f,
                           .progressLoss = 0.4f};

// A widget's object is switched off before its components come: they wake (taking their
// references) and start their timers only when the widget is first shown.
RectTransform& Dormant(RectTransform& rect)
{
    rect.gameObject().SetActive(false);
    return rect;
}

// A bar filled from its start along `direction`.
Slider& Bar(RectTransform& rect, Slider::Direction direction, const Color& back, const Color& fill)
{
    Widgets::Panel(rect, back).raycastTarget = false;
    RectTransform& fillRect = Widgets::Stretch("Fill", rect);
    Widgets::Panel(fillRect, fill).raycastTarget = false;
    Slider& slider = rect.gameObject().AddComponent<Slider>();
    slider.SetDirection(direction);
    slider.SetFillRect(&fillRect);
    return slider;
}
} // namespace

FishingCanvas FishingCanvas::Build(UIManager& manager, RectTransform& root)
{
    FishingCanvas parts;
    parts.tapZone = BuildTapZone(root);

    RectTransform& uiRect = Widgets::Stretch("FishingUI", root);
    FishingUI& fishingUI = uiRect.gameObject().AddComponent<FishingUI>();
    fishingUI.ThrowingPowerSlider = BuildThrowingPowerSlider(uiRect);
    fishingUI.WaitingTapButton = BuildWaitingTapButton(uiRect);
    fishingUI.PullingFish = BuildPullingFish(uiRect);
    uiRect.gameObject().SetActive(false);
    parts.fishingUI = fishingUI;

    parts.fishPreview = BuildFishPreview(root);
    manager.FishingUI = parts.fishingUI;
    manager.FishPreview = parts.fishPreview;
    return parts;
}

Ref<GameObject> FishingCanvas::FindTapZone(const UIManager& manager)
{
    Transform* zone = manager.transform().Find(kTapZoneName);
    return zone != nullptr ? &zone->gameObject() : nullptr;
}

GameObject& FishingCanvas::BuildTapZone(RectTransform& root)
{
    RectTransform& rect = Widgets::Stretch(kTapZoneName, root);
    Widgets::Panel(rect, Color::clear());
    rect.gameObject().AddComponent<PointerEventTrigger>();
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

ThrowingPowerSlider& FishingCanvas::BuildThrowingPowerSlider(RectTransform& parent)
{
    RectTransform& rect = Widgets::Rect("ThrowingPowerSlider", parent, Anchor::kRight, {-140, 0}, {70, 380});
    ThrowingPowerSlider& widget = rect.gameObject().AddComponent<ThrowingPowerSlider>();

    RectTransform& barRect = Widgets::Stretch("Slider", rect);
    widget._throwingPowerSlider = Bar(barRect, Slider::Direction::BottomToTop, Theme::kPanel, Theme::kAccent);
    barRect.gameObject().SetActive(false);

    RectTransform& labelRect = Widgets::Rect("PowerText", rect, Anchor::kTop, {0, 50}, {260, 60});
    widget._powerText = Widgets::Label(labelRect, "", 40, Color::white());
    labelRect.gameObject().SetActive(false);
    return widget;
}

WaitingTapButton& FishingCanvas::BuildWaitingTapButton(RectTransform& parent)
{
    // The widget's own rectangle is the area the button jumps within; the fail button sits below it.
    RectTransform& area =
        Dormant(Widgets::Rect("WaitingTapButton", parent, Anchor::kCentre, {0, 60}, {760, 320}));
    Button& tap =
        Widgets::LabelButton("Button", area, Anchor::kCentre, {0, 0}, {160, 90}, "Tap!", Theme::kAccent);
    Button& fail = Widgets::LabelButton("FailButton", area, Anchor::kBottom, {0, -100}, {220, 60},
                                        "Let it go", Theme::kFail);

    WaitingTapButton& widget = area.gameObject().AddComponent<WaitingTapButton>();
    widget._targetArea = area;
    widget._button = tap;
    widget._failButton = fail;
    return widget;
}

PullingFish& FishingCanvas::BuildPullingFish(RectTransform& parent)
{
    RectTransform& rect = Dormant(Widgets::Rect("PullingFish", parent, Anchor::kTop, {0, -230}, {900, 130}));

    RectTransform& bar = Widgets::Rect("Bar", rect, Anchor::kCentre, {0, 20}, {900, 70});
    Widgets::Panel(bar, Theme::kPanel).raycastTarget = false;
    RectTransform& frame = Widgets::Rect("CatchFrame", bar, Anchor::kCentre, {0, 0}, {kPull.frameWidth, 70});
    Widgets::Panel(frame, {0.2f, 0.8f, 0.3f, 0.6f}).raycastTarget = false;
    RectTransform& left = Widgets::Rect("LeftArrow", frame, Anchor::kLeft, {-20, 0}, {30, 60});
    Widgets::Label(left, "<", 36, Color::white());
    RectTransform& right = Widgets::Rect("RightArrow", frame, Anchor::kRight, {20, 0}, {30, 60});
    Widgets::Label(right, ">", 36, Color::white());
    left.gameObject().SetActive(false);
    right.gameObject().SetActive(false);
    RectTransform& target = Widgets::Rect("Target", bar, Anchor::kCentre, {0, 0}, {50, 50});
    Widgets::Panel(target, Theme::kAccent).raycastTarget = false;

    RectTransform& progress = Widgets::Rect("Progress", rect, Anchor::kCentre, {0, -45}, {900, 18});

    PullingFish& widget = rect.gameObject().AddComponent<PullingFish>();
    widget._background = bar;
    widget._catchFrame = frame;
    widget._target = target;
    widget._progressSlider =
        Bar(progress, Slider::Direction::LeftToRight, Theme::kPanel, {0.3f, 0.85f, 0.4f, 1});
    widget._leftArrow = left.gameObject();
    widget._rightArrow = right.gameObject();
    widget._inside = {0.2f, 0.8f, 0.3f, 0.6f};
    widget._outside = {0.85f, 0.25f, 0.2f, 0.6f};
    widget.baseSpeed = kPull.frameSpeed;
    widget.maxSpeed = kPull.frameSpeed;
    widget.acceleration = kPull.frameAcceleration;
    widget.minMoveDistance = kPull.shortestMove;
    widget.maxMoveDistance = kPull.longestMove;
    widget.progressIncreaseRate = kPull.progressGain;
    widget.progressDecreaseRate = kPull.progressLoss;
    return widget;
}

FishPreview& FishingCanvas::BuildFishPreview(RectTransform& root)
{
    RectTransform& rect = Dormant(Widgets::Rect("FishPreview", root, Anchor::kCentre, {0, 80}, {520, 300}));
    // Taps go through to the tap zone, so the next attempt can begin while the preview shows.
    Widgets::Panel(rect, Theme::kPanel).raycastTarget = false;
    FishPreview& preview = rect.gameObject().AddComponent<FishPreview>();
    RectTransform& icon = Widgets::Rect("Icon", rect, Anchor::kCentre, {0, 40}, {150, 150});
    preview._icon = Widgets::Panel(icon, Color::white());
    preview._icon->raycastTarget = false;
    RectTransform& text = Widgets::Rect("Text", rect, Anchor::kBottom, {0, 50}, {480, 60});
    preview._text = Widgets::Label(text, "", 30, Color::white());
    rect.gameObject().AddComponent<SelfDisable>()._time = kPreviewSeconds;
    return preview;
}
