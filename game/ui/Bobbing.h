#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// Moves a picture up from its rest and back, over and over, starting afresh each time its object
// is shown: a pointing finger that taps.
class Bobbing : public Behaviour
{
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The moving picture, a child of this object; where it stands when this wakes is its rest.
    Ref<Transform> _picture;
    float _height = 12.0f;
    float _seconds = 0.45f;

private:
    Vector3 _rest;
};
