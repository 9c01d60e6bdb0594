#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

// An on/off switch: a click while interactable flips it. `graphic` (the check mark) is enabled
// exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    Graphic* graphic() const { return _graphic.get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowGraphic();

    bool _isOn = true;
    Ref<Graphic> _graphic;
};
