/*
 * Keeps a toggle's open state and runs the actions its owner installed. Taps arrive through
 * Button_OnClick, while the owner can close the slot directly with Action_OnClose; both set the
 * state before running an action. Init leaves the open state alone, so a slot should be closed
 * before it is reused.
 */
#include "game/ui/bottompanel/BottomSlot.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/configs/Configs.h"
#include "game/ui/rodpopup/IconSprites.h"

void BottomSlot::Awake()
{
    if (_button)
        _button->onClick.AddListener(this, &BottomSlot::Button_OnClick);
}

void BottomSlot::Init(Action onClick, Action onClosed)
{
    OnClick = std::move(onClick);
    OnClosed = std::move(onClosed);
}

void BottomSlot::Init(FishAction onClickFish, Action onClosed, const std::string& fishId, float weght)
{
    _fishId = fishId;
    _weight = weght;
    const Configs* configs = Configs::Instance();
    const FishConfig::FishData* fish =
        configs != nullptr && configs->FishConfig ? configs->FishConfig->GetFishData(fishId) : nullptr;
    if (fish == nullptr)
        Debug::LogError(Format("No fish data for {0}: its slot shows no icon", fishId));
    // A missing row clears the icon, so a reused slot does not keep the previous fish's picture.
    // Its id and actions are still installed.
    if (_icon)
        _icon->sprite = fish != nullptr ? IconSprites::Get(fish->Icon) : nullptr;
    OnClickFish = std::move(onClickFish);
    OnClosed = std::move(onClosed);
}

void BottomSlot::Show()
{
    gameObject().SetActive(true);
}

void BottomSlot::Hide()
{
    gameObject().SetActive(false);
}

void BottomSlot::Button_OnClick()
{
    if (_isOpen) {
        Action_OnClose();
        return;
    }
    // Opened before the actions run, so an action that closes this slot leaves it closed.
    SetOpen(true);
    // Copies: an action may give this slot new actions while it runs.
    if (const Action onClick = OnClick)
        onClick();
    // The id is copied too, because Init can overwrite _fishId while the action still holds the
    // reference.
    if (const FishAction onClickFish = OnClickFish)
        onClickFish(std::string(_fishId), _weight, *this);
}

void BottomSlot::Action_OnClose()
{
    SetOpen(false);
    if (const Action onClosed = OnClosed)
        onClosed();
}

void BottomSlot::SetOpen(bool value)
{
    _isOpen = value;
    if (_activeFrame)
        _activeFrame->SetActive(value);
}
