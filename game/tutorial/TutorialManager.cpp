/*
 * Runs the tutorial as a state machine. Start restores the saved state, subscribes to the
 * highlight, fishing and fish-count events and schedules the first step. After that a closed
 * highlight, a fishing event, a changed fish count or the opened boat popup leads to ChangeState,
 * and Show puts up the new step's hints a frame later. Only some transitions are saved, so the
 * state in memory can differ from the one a later launch resumes from.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/fishing/FishingController.h"
#include "game/main/FishValues.h"
#include "game/main/SaveManager.h"
#include "game/player/CharacterDetectorCollider.h"
#include "game/tutorial/TutorialHighlightPanel.h"
#include "game/tutorial/TutorialMessage.h"
#include "game/ui/Notification.h"
#include "game/ui/UIManager.h"
#include "game/ui/boatpopup/BoatSlot.h"

namespace {
constexpr float kHighlightScale = 0.5f;
// The throw's highlight stands this far right of the tap zone's centre, in canvas units.
constexpr float kDropFloaterOffset = 200.0f;
constexpr int kFishesToCatch = 3;
constexpr float kGuideLineHideDistance = 1.0f;
constexpr float kGuideLineOffHideDistance = 0.3f;
// The guide line floats this far above the ground under its ends.
constexpr float kGuideLineLift = 0.2f;

// Relies on TakeRod being the lowest and Complete the highest value of the enum, with no gaps
// between them.
bool IsKnown(TutorialState state)
{
    const int value = static_cast<int>(state);
    return value >= static_cast<int>(TutorialState::TakeRod) &&
           value <= static_cast<int>(TutorialState::Complete);
}

Transform* PlayerBody()
{
    // The guide line starts at the character's detector. When there is none, the null end makes
    // LineRendererUpdate hide the line.
    CharacterDetectorCollider* detector = CharacterDetectorCollider::Instance();
    return detector != nullptr ? &detector->transform() : nullptr;
}
} // namespace

std::string TutorialManager::StateName(TutorialState state)
{
    switch (state) {
    case TutorialState::TakeRod:
        return "TakeRod";
    case TutorialState::DropFloater:
        return "DropFloater";
    case TutorialState::CatchFishes:
        return "CatchFishes";
    case TutorialState::HideRod:
        return "HideRod";
    case TutorialState::SellFishes:
        return "SellFishes";
    case TutorialState::MoveToBoatSeller:
        return "MoveToBoatSeller";
    case TutorialState::BuyBoat:
        return "BuyBoat";
    case TutorialState::SpawnBoat:
        return "SpawnBoat";
    case TutorialState::Complete:
        return "Complete";
    }
    return std::to_string(static_cast<int>(state));
}

void TutorialManager::Start()
{
    const TutorialState saved = ResumePoint();
    // A finished tutorial returns before subscribing, so _subscribed stays false and OnDestroy has
    // nothing to remove.
    if (saved == TutorialState::Complete)
        return;
    _tutorialState = saved;
    if (_highlight)
        _highlight->OnClose.Add(this, &TutorialManager::Highlight_OnClose);
    if (UIManager* ui = UIManager::Instance())
        _canvas = ui->GetComponent<Canvas>();
    FishingController::OnFishingStart.Add(this, &TutorialManager::OnFishingStart);
    FishingController::OnFishingFinish.Add(this, &TutorialManager::OnFishingFinish);
    FishValues::OnFishCountChanged.Add(this, &TutorialManager::OnFishCountChanged);
    _subscribed = true;
    ActivateNextState();
}

TutorialState TutorialManager::ResumePoint()
{
    SaveData& data = SaveManager::Data();
    if (IsKnown(data.TutorialState))
        return data.TutorialState;
    // The completion flag decides when the state is unusable, so a player who has finished is not
    // led through the steps again.
    const TutorialState fallback =
        data.isTutorialCompleted ? TutorialState::Complete : TutorialState::TakeRod;
    Debug::LogError(Format("The progress record holds the tutorial state {0}, which is none of its steps; "
                           "the tutorial goes on from {1}",
                           static_cast<int>(data.TutorialState), StateName(fallback)));
    // Written back, so that the record holds a valid state again for the next launch.
    Save(fallback);
    return fallback;
}

void TutorialManager::OnDestroy()
{
    if (!_subscribed)
        return;
    // These events are static and can outlive this object; a handler left behind would be called
    // on a destroyed manager.
    FishingController::OnFishingStart.Remove(this, &TutorialManager::OnFishingStart);
    FishingController::OnFishingFinish.Remove(this, &TutorialManager::OnFishingFinish);
    FishValues::OnFishCountChanged.Remove(this, &TutorialManager::OnFishCountChanged);
}

void TutorialManager::Update()
{
    LineRendererUpdate();
    // The opening of the popup is noticed by polling. ChangeState replaces the state at once, so
    // the condition no longer holds in the next frame.
    if (_tutorialState == TutorialState::MoveToBoatSeller && _boatPopup && _boatPopup->activeInHierarchy())
        ChangeState(TutorialState::BuyBoat);
}

void TutorialManager::ActivateNextState()
{
    StartCoroutine(ActivateNextStateDelay());
}

Routine TutorialManager::ActivateNextStateDelay()
{
    // The state is read after the wait, not when the routine is started. Two changes within one
    // frame would therefore show the later state twice.
    co_await WaitForNextFrame{};
    Debug::Log(Format("Activate Tutorial {0}", StateName(_tutorialState)));
    Show(_tutorialState);
}

// The new state counts at once although its hints come a frame later, so an event arriving in
// between is already judged by the new state.
void TutorialManager::ChangeState(TutorialState state)
{
    _tutorialState = state;
    ActivateNextState();
}

void TutorialManager::Show(TutorialState state)
{
    switch (state) {
    case TutorialState::TakeRod:
        if (_message)
            _message->Show("Catch 3 fishes");
        Highlight(_rodItem, "Take the rod");
        return;
    case TutorialState::DropFloater:
        if (_highlight && _startFishingPanel) {
            // The offset is in canvas units and the position in screen units: at a scale factor of
            // 1.5 the 200 units become 300. Without a canvas the factor is 1.
            const float scale = _canvas ? _canvas->scaleFactor() : 1.0f;
            _highlight->HighlightRectItem(_startFishingPanel->transform().position() +
                                              Vector3(kDropFloaterOffset * scale, 0, 0),
                                          kHighlightScale, "Hold to drop floater");
        }
        return;
    case TutorialState::CatchFishes:
        // Nothing to point at: the player goes on fishing until OnFishingFinish finds enough fish
        // in the record.
        return;
    case TutorialState::HideRod:
        Highlight(_rodItem, "Hide the rod");
        return;
    case TutorialState::SellFishes:
        if (_message)
            _message->Show("Move to fish traider and sell fishes");
        LineRendererSetActive(true, PlayerBody(), _seller.get(), kGuideLineHideDistance);
        return;
    case TutorialState::MoveToBoatSeller:
        if (_message)
            _message->Show("Move to boat seller and buy boat");
        // Replaces the line to the fish seller and stays on through BuyBoat and SpawnBoat, until
        // Complete switches it off.
        LineRendererSetActive(true, PlayerBody(), _boatSeller.get(), kGuideLineHideDistance);
        return;
    case TutorialState::BuyBoat: {
        // Looked up when the step is shown, by which time the popup has been seen open. SpawnBoat
        // points at the same button, so it is kept in _boatItem.
        const BoatSlot* slot = _boatPopup ? _boatPopup->GetComponentInChildren<BoatSlot>() : nullptr;
        _boatItem = slot != nullptr ? slot->BuyButton() : nullptr;
        if (!_boatItem)
            Debug::LogError("The boat popup shows no boat to buy");
        Highlight(_boatItem, "Buy the boat");
        return;
    }
    case TutorialState::SpawnBoat:
        Highlight(_boatItem, "Spawn the boat");
        return;
    case TutorialState::Complete:
        LineRendererSetActive(false, nullptr, nullptr, kGuideLineOffHideDistance);
        if (_message)
            _message->Hide();
        Notification::Show("Good luck!");
        return;
    }
    Debug::LogError(Format("Not have method for state {0}", static_cast<int>(state)));
}

void TutorialManager::Highlight(const Ref<Button>& item, const std::string& caption)
{
    // Steps that advance when the highlight closes need both references: with either one missing
    // nothing opens, and no close event follows.
    if (_highlight && item)
        _highlight->HighlightRectItem(item->transform().position(), kHighlightScale, caption);
}

// Runs after the panel has hidden itself. The current state tells which step the closed highlight
// belonged to, and so which action stands behind it.
void TutorialManager::Highlight_OnClose()
{
    switch (_tutorialState) {
    case TutorialState::TakeRod:
        // Closing the highlight stands in for pressing the button it pointed at, so the click is
        // raised from here.
        Invoke(_rodItem);
        ChangeState(TutorialState::DropFloater);
        return;
    case TutorialState::DropFloater:
        // As if the tap zone were pressed: the hold of the throw begins.
        if (_startFishingPanel)
            _startFishingPanel->OnPointerDown(PointerEventData{});
        // The state is left alone here; OnFishingStart moves it on once fishing has really begun.
        return;
    case TutorialState::HideRod:
        Invoke(_rodItem);
        ChangeState(TutorialState::SellFishes);
        return;
    case TutorialState::BuyBoat:
        Invoke(_boatItem);
        ChangeState(TutorialState::SpawnBoat);
        return;
    case TutorialState::SpawnBoat:
        Invoke(_boatItem);
        // The state and the flag are both set: Start goes by the state at the next launch, while
        // TutorialPlayButton and the fallback in ResumePoint read the flag.
        Save(TutorialState::Complete);
        SaveManager::Data().isTutorialCompleted = true;
        ChangeState(TutorialState::Complete);
        return;
    // The remaining states open no highlight of their own, so a close during one of them is logged
    // as an error and changes nothing.
    default:
        Debug::LogError(Format("Not have method for state {0}", StateName(_tutorialState)));
        return;
    }
}

void TutorialManager::OnFishingStart()
{
    // Fishing started in another state, such as a further throw during CatchFishes, must not move
    // the tutorial.
    if (_tutorialState == TutorialState::DropFloater)
        ChangeState(TutorialState::CatchFishes);
}

void TutorialManager::OnFishingFinish()
{
    // The size of the record is checked, not the catches of this session. With 2 fish the state
    // stays CatchFishes and the next finish checks again; with 3 it moves on.
    if (_tutorialState != TutorialState::CatchFishes ||
        SaveManager::Data().fishes.size() < static_cast<size_t>(kFishesToCatch))
        return;
    // The saved state is one step ahead of the one entered: a launch that resumes from it goes
    // straight to selling and does not ask for the rod to be put away.
    Save(TutorialState::SellFishes);
    ChangeState(TutorialState::HideRod);
}

void TutorialManager::OnFishCountChanged()
{
    // While SellFishes is on, a change in the count is taken for the sale; in other states it has
    // no effect here.
    if (_tutorialState != TutorialState::SellFishes)
        return;
    Save(TutorialState::MoveToBoatSeller);
    ChangeState(TutorialState::MoveToBoatSeller);
}

void TutorialManager::Save(TutorialState state)
{
    SaveManager::Data().TutorialState = state;
    SaveManager::SaveSoon();
}

void TutorialManager::Invoke(const Ref<Button>& button)
{
    if (button)
        button->onClick.Invoke();
}

void TutorialManager::LineRendererSetActive(bool isActive, Transform* point1, Transform* point2,
                                            float hideDistance)
{
    _lrIsActive = isActive;
    if (lineRenderer)
        lineRenderer->gameObject().SetActive(isActive);
    _lrPoint1 = point1;
    _lrPoint2 = point2;
    _lrHideDistance = hideDistance;
}

void TutorialManager::LineRendererUpdate()
{
    if (!_lrIsActive || !lineRenderer)
        return;
    // Either end can be null, from the call that set the line up. The line is then hidden but
    // stays switched on.
    if (!_lrPoint1 || !_lrPoint2) {
        lineRenderer->SetEnabled(false);
        return;
    }
    const Vector3 from = _lrPoint1->position();
    const Vector3 to = _lrPoint2->position();
    const bool farApart = Vector3::Distance(from, to) > _lrHideDistance;
    // Only the component is switched, not the object or _lrIsActive, so the line comes back by
    // itself when the ends move apart again. At a hide distance of 1 it is hidden at exactly 1 and
    // nearer.
    lineRenderer->SetEnabled(farApart);
    if (!farApart)
        return;
    const Vector3 lift = Vector3::up() * kGuideLineLift;
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, from + lift);
    lineRenderer->SetPosition(1, to + lift);
}
