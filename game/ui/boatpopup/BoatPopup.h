#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Button;
class Template;

// The boat seller's popup: one BoatSlot for every boat of the table, built once, the first time the
// popup is shown; a purchase refreshes its own entry.
class BoatPopup : public Behaviour
{
public:
    void Awake() override;

    // Builds one BoatSlot.
    const Template* _boatSlotPrefab = nullptr;
    Ref<Transform> _content;
    Ref<Button> _closeButton;

private:
    void CloseButton_OnClick();
};
