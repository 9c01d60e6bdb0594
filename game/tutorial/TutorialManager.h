#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/main/Singleton.h"
#include "game/main/TutorialState.h"

#include <string>

class Button;
class Canvas;
class LineRenderer;
class PointerEventTrigger;
class TutorialHighlightPanel;
class TutorialMessage;

// Leads a new player through one round of the game: take the rod, throw, catch three fish, put the
// rod away, sell, walk to the boat seller, buy a boat, launch it. Each state is shown one frame
// after it is entered; the progress record keeps the state at three points, so a later launch
// resumes there, and once it says Complete the tutorial stays idle.
class TutorialManager : public Singleton<TutorialManager>
{
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The state the tutorial is in.
    TutorialState tutorialState() const { return _tutorialState; }
    // The state's name as the log shows it; the number for a value outside the states.
    static std::string StateName(TutorialState state);

    // Shows the current state one rendered frame from now.
    void ActivateNextState();
    void LineRendererSetActive(bool isActive, Transform* point1, Transform* point2, float hideDistance);

    Ref<TutorialMessage> _message;
    // The guide line, two points.
    Ref<LineRenderer> lineRenderer;
    Ref<TutorialHighlightPanel> _highlight;
    // The rod slot's button of the bottom panel.
    Ref<Button> _rodItem;
    // The fishing tap zone.
    Ref<PointerEventTrigger> _startFishingPanel;
    Ref<Transform> _seller;
    Ref<Transform> _boatSeller;
    Ref<GameObject> _boatPopup;

private:
    Routine ActivateNextStateDelay();
    void Show(TutorialState state);
    void Highlight(const Ref<Button>& item, const std::string& caption);
    void LineRendererUpdate();
    void ChangeState(TutorialState state);
    // Writes the resume point into the progress record.
    static void Save(TutorialState state);
    // The record's state, or where a state outside the steps goes instead (logged).
    static TutorialState ResumePoint();
    static void Invoke(const Ref<Button>& button);

    void Highlight_OnClose();
    void OnFishingStart();
    void OnFishingFinish();
    void OnFishCountChanged();

    TutorialState _tutorialState = TutorialState::TakeRod;
    // The buy button of the first boat slot, taken when BuyBoat is shown.
    Ref<Button> _boatItem;
    bool _lrIsActive = false;
    float _lrHideDistance = 0.0f;
    Ref<Transform> _lrPoint1;
    Ref<Transform> _lrPoint2;
    Ref<Canvas> _canvas;
    bool _subscribed = false;
};
