/*
 * Hides the fishing interface on waking and runs the shared interact button. Each call to
 * SetActiveInteractButton first drops the former offer's listeners, then arms the button only if
 * it is to be shown.
 */
#include "game/ui/UIManager.h"

#include "engine/ui/Button.h"
#include "game/ui/InteractButton.h"
#include "game/ui/fishing/FishingUI.h"

void UIManager::Awake()
{
    if (FishingUI)
        FishingUI->gameObject().SetActive(false);
}

void UIManager::SetActiveInteractButton(bool value, std::function<void()> onClick, const Vector3& worldPoint,
                                        const Text& mainText, const Text& upText)
{
    if (!InteractButton)
        return;
    ++_offer;
    InteractButton->gameObject().SetActive(value);
    Button* button = InteractButton->Button();
    if (button != nullptr)
        button->onClick.RemoveAllListeners();
    if (!value)
        return;
    if (button != nullptr && onClick)
        button->onClick.AddListener(*this, std::move(onClick));
    InteractButton->SetWorldPoint(worldPoint);
    InteractButton->SetText(mainText.value_or(""), upText.value_or(""));
    if (button != nullptr) {
        const unsigned offer = _offer;
        // Added after the offer's action, so that it comes second. If the action makes a new
        // offer, _offer goes from, say, 5 to 6, and this listener with its 5 hides nothing.
        button->onClick.AddListener(*this, [this, offer, worldPoint] {
            if (offer == _offer)
                SetActiveInteractButton(false, {}, worldPoint, std::nullopt, std::nullopt);
        });
    }
}
