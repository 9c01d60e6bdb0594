#include "content/ui/FishingCanvas.h"

#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "content/ui/UISprites.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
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

// The catch frame while it holds the fish, and while it does not.
constexpr Color kInside{0.3f, 0.9f, 0.4f, 0.55f};
constexpr Color kOutside{0.95f, 0.3f, 0.25f, 0.55f};

// A widget's object is switched off before its components come: they wake (taking their
// references) and start their timers only when the widget is first shown.
RectTransform& Dormant(RectTransform& rect)
{
    rect.gameObject().SetActive(false);
    return rect;
}

// A rounded bar filled from its start along `direction`, the fill inset in the track.
Slider& Bar(RectTransform& rect, Slider::Direction direction, const Color& back, const Color& fill,
            int radius)
{
    constexpr float kInset = 4.0f;
    Widgets::Card(rect, back, radius).raycastTarget = false;
    RectTransform& area = Widgets::Stretch("FillArea", rect);
    area.SetSizeDelta({-2 * kInset, -2 * kInset});
    RectTransform& fillRect = Widgets::Stretch("Fill", area);
    Widgets::Card(fillRect, fill, radius - static_cast<int>(kInset)).raycastTarget = false;
    Slider& slider = rect.gameObject().AddComponent<Slider>();
    slider.SetDirection(direction);
    slider.SetFillRect(&fillRect);
    return slider;
}

Image& Picture(RectTransform& rect, const std::string& icon)
{
    Image& image = Widgets::Panel(rect, Color::white());
    image.sprite = Icons::Get(icon);
    image.raycastTarget = false;
    return image;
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
    constexpr float kHeight = 380.0f;
    RectTransform& rect =
        Widgets::Rect("ThrowingPowerSlider", parent, Anchor::kRight, {-120, 0}, {64, kHeight});
    ThrowingPowerSlider& widget = rect.gameObject().AddComponent<ThrowingPowerSlider>();

    RectTransform& barRect = Widgets::Stretch("Slider", rect);
    widget._throwingPowerSlider =
        Bar(barRect, Slider::Direction::BottomToTop, Theme::kPanel, Theme::kAccent, Theme::kPanelRadius);
    // Where the grades begin, beside the bar: weak, normal, perfect.
    struct Band
    {
        float from;
        float to;
        Color color;
    };
    const Band bands[] = {{0.0f, 0.4f, {0.9f, 0.25f, 0.2f, 1}},
                          {0.4f, 0.85f, {1.0f, 0.86f, 0.1f, 1}},
                          {0.85f, 1.0f, {0.2f, 0.9f, 0.3f, 1}}};
    for (const Band& band : bands) {
        const float height = (band.to - band.from) * kHeight;
        RectTransform& mark = Widgets::Rect("Band", barRect, Anchor::kBottomLeft,
                                            {-14, band.from * kHeight + height * 0.5f}, {10, height - 4});
        Widgets::Card(mark, band.color, 5).raycastTarget = false;
    }
    barRect.gameObject().SetActive(false);

    // Left of the bar at mid height: clear of the island names near the top of the view.
    RectTransform& labelRect = Widgets::Rect("PowerText", rect, Anchor::kLeft, {-150, 0}, {260, 70});
    Text& grade = Widgets::Label(labelRect, "", 48, Color::white());
    Outline& outline = grade.gameObject().AddComponent<Outline>();
    outline.effectColor = Theme::kTextOutline;
    outline.effectDistance = {2.5f, 2.5f};
    widget._powerText = grade;
    labelRect.gameObject().SetActive(false);
    return widget;
}

WaitingTapButton& FishingCanvas::BuildWaitingTapButton(RectTransform& parent)
{
    // The widget's own rectangle is the area the button jumps within; the fail button sits below it.
    RectTransform& area =
        Dormant(Widgets::Rect("WaitingTapButton", parent, Anchor::kCentre, {0, 60}, {760, 300}));
    RectTransform& tapRect = Widgets::Rect("Button", area, Anchor::kCentre, {0, 0}, {136, 136});
    Image& face = Widgets::Panel(tapRect, Theme::kAccent);
    face.sprite = UISprites::Disc();
    Button& tap = tapRect.gameObject().AddComponent<Button>();
    Picture(Widgets::Rect("Float", tapRect, Anchor::kCentre, {0, 14}, {80, 80}), "Icons/UI/Bobber");
    Widgets::Outlined(Widgets::Label(Widgets::Rect("Text", tapRect, Anchor::kBottom, {0, 30}, {120, 34}),
                                     "Tap!", Theme::kBodyText + 2, Color::white()));
    Button& fail = Widgets::LabelButton("FailButton", area, Anchor::kBottom, {0, -90}, {240, 60}, "Let it go",
                                        Theme::kFail);

    WaitingTapButton& widget = area.gameObject().AddComponent<WaitingTapButton>();
    widget._targetArea = area;
    widget._button = tap;
    widget._failButton = fail;
    return widget;
}

PullingFish& FishingCanvas::BuildPullingFish(RectTransform& parent)
{
    RectTransform& rect = Dormant(Widgets::Rect("PullingFish", parent, Anchor::kTop, {0, -230}, {900, 130}));

    RectTransform& bar = Widgets::Rect("Bar", rect, Anchor::kCentre, {0, 20}, {900, 76});
    Widgets::Card(bar, {0.05f, 0.22f, 0.38f, 0.92f}, Theme::kPanelRadius).raycastTarget = false;
    RectTransform& frame = Widgets::Rect("CatchFrame", bar, Anchor::kCentre, {0, 0}, {kPull.frameWidth, 76});
    Widgets::Card(frame, kInside, Theme::kPanelRadius).raycastTarget = false;
    RectTransform& left = Widgets::Rect("LeftArrow", frame, Anchor::kLeft, {-22, 0}, {30, 60});
    Widgets::Outlined(Widgets::Label(left, "<", 40, Color::white()));
    RectTransform& right = Widgets::Rect("RightArrow", frame, Anchor::kRight, {22, 0}, {30, 60});
    Widgets::Outlined(Widgets::Label(right, ">", 40, Color::white()));
    left.gameObject().SetActive(false);
    right.gameObject().SetActive(false);
    // The fish is drawn a little larger than the marker that is caught, so it reads at a glance.
    RectTransform& target = Widgets::Rect("Target", bar, Anchor::kCentre, {0, 0}, {50, 50});
    Picture(Widgets::Rect("Fish", target, Anchor::kCentre, {0, 0}, {72, 72}), "Icons/UI/PullFish");

    RectTransform& progress = Widgets::Rect("Progress", rect, Anchor::kCentre, {0, -44}, {900, 24});

    PullingFish& widget = rect.gameObject().AddComponent<PullingFish>();
    widget._background = bar;
    widget._catchFrame = frame;
    widget._target = target;
    widget._progressSlider = Bar(progress, Slider::Direction::LeftToRight, Theme::kPanel, Theme::kGood, 12);
    widget._leftArrow = left.gameObject();
    widget._rightArrow = right.gameObject();
    widget._inside = kInside;
    widget._outside = kOutside;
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
    RectTransform& rect = Dormant(Widgets::Rect("FishPreview", root, Anchor::kCentre, {0, 80}, {560, 320}));
    // Taps go through to the tap zone, so the next attempt can begin while the preview shows.
    Widgets::Card(rect, Theme::kPopup, Theme::kPanelRadius).raycastTarget = false;
    FishPreview& preview = rect.gameObject().AddComponent<FishPreview>();
    RectTransform& icon = Widgets::Rect("Icon", rect, Anchor::kCentre, {0, 36}, {270, 270});
    preview._icon = Widgets::Panel(icon, Color::white());
    preview._icon->raycastTarget = false;
    RectTransform& text = Widgets::Rect("Text", rect, Anchor::kBottom, {0, 44}, {520, 60});
    preview._text = Widgets::Outlined(Widgets::Label(text, "", 30, Color::white()));
    rect.gameObject().AddComponent<SelfDisable>()._time = kPreviewSeconds;
    return preview;
}
