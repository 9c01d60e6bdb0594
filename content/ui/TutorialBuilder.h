#pragma once

#include "engine/math/Vector3.h"

class GameObject;
class RectTransform;
class Transform;
class TutorialHighlightPanel;
class TutorialManager;
class UIManager;

// The tutorial of the world scene: its message line, with a finger over each of Sunny Bay's stalls
// while it shows, the highlight panel over everything else on the main canvas, the hint finger on
// the rod slot, the guide line in the world and the TutorialManager wired to the bottom panel, the
// fishing tap zone, the boat popup and the stalls.
//
//   Canvas/TutorialMessage                       the message line, hidden until the tutorial shows it
//   Canvas/TutorialHighlight                     the panel (a press outside the circle)
//   Canvas/TutorialHighlight/Circle              the highlight circle (a press inside it)
//   Canvas/BottomPanel/RodSlot/TutorialFinger    shown while the tutorial is not completed
class TutorialBuilder
{
public:
    // `island` holds the stalls "FishTrader" and "BoatSeller".
    static TutorialManager& Build(UIManager& manager, Transform& island);

private:
    static void BuildMessage(TutorialManager& tutorial, RectTransform& root, Transform& island);
    static TutorialHighlightPanel& BuildHighlight(RectTransform& root);
    static void BuildShade(RectTransform& circle);
    static void BuildPlayButtonHint(const UIManager& manager);
    static void BuildGuideLine(TutorialManager& tutorial, Transform& island);
    // A finger pointing down, its tip at the rectangle's pivot.
    static RectTransform& Finger(const char* name, Transform& parent, float height);
    // A point of the stall's space, none when the island has no such stall.
    static Transform* StallPoint(Transform& island, const char* stall, const char* name, const Vector3& at);
};
