/*
 * Holds the on/off state and passes each change on to the mark before raising the event.
 */
#include "engine/ui/Toggle.h"

void Toggle::SetIsOn(bool isOn)
{
    if (isOn == _isOn)
        return;
    SetIsOnWithoutNotify(isOn);
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    _isOn = isOn;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic = graphic;
    // Brings a newly assigned mark into line with the present state at once.
    ShowGraphic();
}

void Toggle::ShowGraphic()
{
    if (Graphic* mark = _graphic.get())
        mark->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        SetIsOn(!_isOn);
}
