#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <optional>

// A screen area that turns a finger's drag into look input: the finger's movement in this frame,
// in canvas units (screen pixels over the canvas scale factor, so the same swipe turns as far on
// every screen), times `sensitivity`. Zero in frames without movement.
class TouchLookPad : public Behaviour,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IPointerUpHandler
{
public:
    float sensitivity = 0.1f;

    Vector2 lookInput() const;
    bool isPressed() const { return _pointerId.has_value(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    bool usesDragThreshold() const override { return false; }
    void OnDisable() override;

private:
    std::optional<int> _pointerId;
    Vector2 _delta;
    int _deltaFrame = -1;
};
