#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <vector>

// An on-screen button read like a key: held while at least one finger that went down on it stays
// down, with the frames in which it went down and came up.
class TouchButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler
{
public:
    bool isPressed() const { return !_pointers.empty(); }
    bool pressedThisFrame() const;
    bool releasedThisFrame() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDisable() override;

private:
    std::vector<int> _pointers;
    int _pressedFrame = -1;
    int _releasedFrame = -1;
};
