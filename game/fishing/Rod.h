#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class LineRenderer;
class RodFloat;

// The rod in the character's hands: throws the float from its tip and draws the line to it.
class Rod : public Behaviour
{
public:
    // Launches the float 0.3 s of real time later with `power` (0 to 1) times the power multiplier.
    void ThrowFloat(float power);
    // Hides the float and the line.
    void HideFloat();

    Transform* EndOfRod() const { return _endOfRod.get(); }
    Transform* RodFloatTransform() const;

    void LateUpdate() override;

    // The line starts here; the float is launched from here, along its forward direction.
    Ref<Transform> _endOfRod;
    Ref<RodFloat> _rodFloat;
    // Two points: the tip and the float.
    Ref<LineRenderer> _line;
    // Turns the throw power into the float's impulse.
    float _powerMultiplier = 0.0f;

private:
    void LaunchFloat(float power);
};
