#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

class Button;
class Image;

// One toggle of the bottom panel. A tap opens a closed slot and runs its open action; a tap on an
// open slot closes it and runs only its close action. A fish slot stands for one carried fish.
class BottomSlot : public Behaviour
{
public:
    using Action = std::function<void()>;
    using FishAction = std::function<void(const std::string& fishId, float weight, BottomSlot& slot)>;

    void Awake() override;

    void Init(Action onClick, Action onClosed);
    void Init(FishAction onClickFish, Action onClosed, const std::string& fishId, float weght);

    void Show();
    void Hide();
    void Button_OnClick();
    // Runs the close action also when the slot is already closed.
    void Action_OnClose();

    const std::string& FishId() const { return _fishId; }
    float Weight() const { return _weight; }

    // Highlight, shown exactly while the slot is open.
    Ref<GameObject> _activeFrame;
    Ref<::Button> _button;
    // A fish slot shows its fish's icon.
    Ref<Image> _icon;

    Action OnClick;
    Action OnClosed;
    FishAction OnClickFish;

private:
    void SetOpen(bool value);

    bool _isOpen = false;
    std::string _fishId;
    float _weight = 0.0f;
};
