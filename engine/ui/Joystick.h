#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

#include <optional>

// An on-screen stick. The finger that goes down on its rectangle steers it until it comes up:
// `position` is the finger's offset from the rectangle's centre in units of the half size, per axis,
// shortened to length 1 at most. The handle, anchored at the stick's centre, shows the offset
// (scaled by `handleRange`). Released or disabled, the stick is at rest at (0, 0).
class Joystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler
{
public:
    Ref<RectTransform> handle;
    float handleRange = 1.0f;

    Vector2 position() const { return _position; }
    bool isPressed() const { return _pointerId.has_value(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    // Every move counts, however small.
    bool usesDragThreshold() const override { return false; }
    void OnDisable() override;

private:
    void Steer(const Vector2& screenPoint);
    void Rest();

    std::optional<int> _pointerId;
    Vector2 _position;
};
