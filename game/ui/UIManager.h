#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/main/Singleton.h"

#include <functional>
#include <optional>
#include <string>

class InteractButton;
class FishingUI;
class RodPopup;
class FishLibPopup;
class WarningText;
class FishPreview;
class TraiderPopup;

// Registry of the shared user-interface pieces, and owner of the one world-anchored interact button.
class UIManager : public Singleton<UIManager>
{
public:
    using Text = std::optional<std::string>;

    void Awake() override;

    // Shows and arms the button with one offer, or hides and disarms it. A tap runs the offer's
    // action, then hides the button.
    void SetActiveInteractButton(bool value, std::function<void()> onClick, const Vector3& worldPoint,
                                 const Text& mainText, const Text& upText);

    Ref<GameObject> PlayerInputPanel;
    Ref<::InteractButton> InteractButton;
    Ref<::FishingUI> FishingUI;
    Ref<::RodPopup> RodPopup;
    Ref<::FishLibPopup> FishLibPopup;
    Ref<::WarningText> WarningText;
    Ref<::FishPreview> FishPreview;
    Ref<::TraiderPopup> TraiderPopup;
    Ref<GameObject> BoatPopup;

private:
    // Grows with every offer, so the hide listener of an older offer leaves a newer one alone.
    unsigned _offer = 0;
};
