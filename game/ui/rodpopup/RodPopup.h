#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

class Button;
class Template;

// The list of the rods the player owns, one RodSlot each, rebuilt on every showing and every equip.
class RodPopup : public Behaviour
{
public:
    // Raised whenever the popup goes away, whatever hid it.
    static inline PerRun<Event<>> OnClose;

    void Show();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Builds one RodSlot.
    const Template* _rodSlotPrefab = nullptr;
    Ref<Transform> _content;
    Ref<Button> _closeButton;

private:
    void Init();
    void CloseButton_OnClick();
};
