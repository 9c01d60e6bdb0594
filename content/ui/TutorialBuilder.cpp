#include "content/ui/TutorialBuilder.h"

#include "content/ui/FishingCanvas.h"
#include "content/ui/Theme.h"
#include "content/ui/TutorialSprites.h"
#include "content/ui/Widgets.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tutorial/TutorialHighlightPanel.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMessage.h"
#include "game/tutorial/TutorialPlayButton.h"
#include "game/tutorial/TuturialWorldFinger.h"
#include "game/ui/Bobbing.h"
#include "game/ui/UIManager.h"
#include "game/ui/bottompanel/BottomPanel.h"
#include "game/ui/bottompanel/BottomSlot.h"

namespace {
// The circle before the tutorial's scale of one half.
constexpr float kCircleSize = 300.0f;
// The shade reaches this far past the circle, in the circle's units: past every screen edge.
constexpr float kShadeReach = 12000.0f;
const Color kShade{0.0f, 0.02f, 0.06f, 0.55f};
const Color kFingerTint{1.0f, 0.96f, 0.86f, 1.0f};
constexpr float kHighlightFinger = 72.0f;
constexpr float kWorldFinger = 64.0f;
constexpr float kHintFinger = 44.0f;
// Above the stalls' awnings, in the stall's space.
const Vector3 kOverStall{0.0f, 3.6f, 0.0f};
// Where the player is served, on the ground in front of the counter.
const Vector3 kServed{0.0f, 0.0f, -2.0f};
constexpr float kGuideLineWidth = 0.2f;
const Color kGuideLine{1.0f, 0.85f, 0.25f, 1.0f};
} // namespace

TutorialManager& TutorialBuilder::Build(UIManager& manager, Transform& island)
{
    RectTransform& root = *manager.GetComponent<Canvas>()->rectTransform();
    GameObject& object = GameObject::Create("Tutorial Manager");
    // Its references are wired before it wakes.
    object.SetActive(false);
    TutorialManager& tutorial = object.AddComponent<TutorialManager>();
    BuildMessage(tutorial, root, island);
    tutorial._highlight = BuildHighlight(root);
    BuildPlayButtonHint(manager);
    BuildGuideLine(tutorial, island);
    if (const BottomPanel* panel = manager.GetComponentInChildren<BottomPanel>(true);
        panel && panel->_rodSlot)
        tutorial._rodItem = panel->_rodSlot->_button;
    if (const Ref<GameObject> zone = FishingCanvas::FindTapZone(manager))
        tutorial._startFishingPanel = zone->GetComponent<PointerEventTrigger>();
    tutorial._boatPopup = manager.BoatPopup;
    object.SetActive(true);
    return tutorial;
}

void TutorialBuilder::BuildMessage(TutorialManager& tutorial, RectTransform& root, Transform& island)
{
    RectTransform& rect = Widgets::Rect("TutorialMessage", root, Anchor::kTop, {0, -40}, {600, 56});
    Widgets::Card(rect, Theme::kPanel, 28).raycastTarget = false;
    Text& text = Widgets::Outlined(
        Widgets::Label(Widgets::Stretch("Text", rect), "", Theme::kBodyText + 2, Theme::kGold));
    text.raycastTarget = false;
    TutorialMessage& message = rect.gameObject().AddComponent<TutorialMessage>();
    message._text = text;

    // Where the message sends the player, pointed at over the world while it shows.
    for (const char* stall : {"FishTrader", "BoatSeller"}) {
        Transform* point = StallPoint(island, stall, "TutorialFingerPoint", kOverStall);
        if (point == nullptr)
            continue;
        RectTransform& finger = Finger("WorldFinger", rect, kWorldFinger);
        auto& follower = finger.gameObject().AddComponent<TuturialWorldFinger>();
        follower.buttonRectTransform = finger;
        follower._canvasGroup = finger.gameObject().AddComponent<CanvasGroup>();
        follower.SetWorldPoint(point);
    }
    // Under everything else on the canvas: a popup the player opens covers it and its fingers.
    rect.SetAsFirstSibling();
    rect.gameObject().SetActive(false);
    tutorial._message = message;
}

TutorialHighlightPanel& TutorialBuilder::BuildHighlight(RectTransform& root)
{
    RectTransform& rect = Widgets::Stretch("TutorialHighlight", root);
    // Clear, but it takes every press that misses the circle.
    Widgets::Panel(rect, Color::clear());
    TutorialHighlightPanel& panel = rect.gameObject().AddComponent<TutorialHighlightPanel>();
    panel._closeOnClick = TutorialHighlightPanel::CloseOnClick::circleInside;
    rect.gameObject().AddComponent<PointerEventTrigger>().onPointerDown.Add(
        panel, [&panel](const PointerEventData&) { panel.OutsideClick(); });

    RectTransform& circle =
        Widgets::Rect("Circle", rect, Anchor::kCentre, {0, 0}, {kCircleSize, kCircleSize});
    BuildShade(circle);
    Image& ring = Widgets::Panel(circle, Theme::kAccent);
    ring.sprite = TutorialSprites::Ring();
    circle.gameObject().AddComponent<PointerEventTrigger>().onPointerDown.Add(
        panel, [&panel](const PointerEventData&) { panel.InsideClick(); });
    panel._highlight = circle;

    panel._finger = Finger("Finger", rect, kHighlightFinger);

    // The caption grows up from its place above the circle.
    RectTransform& caption = Widgets::Rect("Caption", rect, Anchor::kCentre, {0, 0}, {420, 56});
    caption.SetPivot({0.5f, 0.0f});
    Widgets::Card(caption, Theme::kPopup, 28).raycastTarget = false;
    panel._textPro =
        Widgets::Label(Widgets::Stretch("Text", caption), "", Theme::kBodyText + 2, Color::white());
    panel._textPro->raycastTarget = false;
    panel._text = caption;

    rect.gameObject().SetActive(false);
    return panel;
}

// Darkens the screen round the circle: a square with a round hole where the circle is, and four
// wide bands round that square, all moving and scaling with the circle.
void TutorialBuilder::BuildShade(RectTransform& circle)
{
    const auto piece = [&circle](const char* name, const Vector2& anchor, const Vector2& pivot,
                                 const Vector2& size) {
        RectTransform& rect = Widgets::Rect(name, circle, anchor, {0, 0}, size);
        rect.SetPivot(pivot);
        Image& image = Widgets::Panel(rect, kShade);
        image.raycastTarget = false;
        return &image;
    };
    piece("Hole", Anchor::kCentre, {0.5f, 0.5f}, {kCircleSize, kCircleSize})->sprite =
        TutorialSprites::Spotlight();
    piece("Above", Anchor::kTop, {0.5f, 0.0f}, {kShadeReach * 2, kShadeReach});
    piece("Below", Anchor::kBottom, {0.5f, 1.0f}, {kShadeReach * 2, kShadeReach});
    piece("Left", Anchor::kLeft, {1.0f, 0.5f}, {kShadeReach, kCircleSize});
    piece("Right", Anchor::kRight, {0.0f, 0.5f}, {kShadeReach, kCircleSize});
}

void TutorialBuilder::BuildPlayButtonHint(const UIManager& manager)
{
    const BottomPanel* panel = manager.GetComponentInChildren<BottomPanel>(true);
    if (panel == nullptr || !panel->_rodSlot)
        return;
    BottomSlot& slot = *panel->_rodSlot;
    // Beside the slot's caption, pointing at its picture.
    RectTransform& finger = Finger("TutorialFinger", slot.transform(), kHintFinger);
    finger.SetAnchorMin(Anchor::kBottomRight);
    finger.SetAnchorMax(Anchor::kBottomRight);
    finger.SetAnchoredPosition({-16, 24});
    slot.gameObject().AddComponent<TutorialPlayButton>()._tutorialFinger = finger.gameObject();
}

void TutorialBuilder::BuildGuideLine(TutorialManager& tutorial, Transform& island)
{
    LineRenderer& line = Props::Line("TutorialGuideLine", nullptr, kGuideLineWidth, kGuideLine);
    line.gameObject().SetActive(false);
    tutorial.lineRenderer = line;
    tutorial._seller = StallPoint(island, "FishTrader", "TutorialGuideEnd", kServed);
    tutorial._boatSeller = StallPoint(island, "BoatSeller", "TutorialGuideEnd", kServed);
}

RectTransform& TutorialBuilder::Finger(const char* name, Transform& parent, float height)
{
    RectTransform& rect = Widgets::Rect(name, parent, Anchor::kCentre, {0, 0}, {height * 0.75f, height});
    rect.SetPivot({0.5f, 0.0f});
    RectTransform& hand = Widgets::Stretch("Hand", rect);
    Image& image = Widgets::Panel(hand, kFingerTint);
    image.sprite = TutorialSprites::Finger();
    image.raycastTarget = false;
    // Tapping at its point: up by a quarter of its height and down again.
    Bobbing& tapping = rect.gameObject().AddComponent<Bobbing>();
    tapping._picture = hand;
    tapping._height = height * 0.25f;
    return rect;
}

Transform* TutorialBuilder::StallPoint(Transform& island, const char* stall, const char* name,
                                       const Vector3& at)
{
    Transform* parent = island.Find(stall);
    if (parent == nullptr)
        return nullptr;
    GameObject& point = GameObject::Create(name, parent);
    point.transform().SetLocalPosition(at);
    return &point.transform();
}
