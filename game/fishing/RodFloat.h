#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

class Collider;
class Rigidbody;

// The float: flies out with an impulse, stops on the first trigger of its layers that it touches and
// reports whether that is water.
class RodFloat : public Behaviour
{
public:
    // Raised once per landing, with whether the surface is water.
    static inline PerRun<Event<bool>> OnFloatOnSurface;

    // Launches from the given transform (the rod tip), along its forward direction raised by
    // `throwAngle`, with an impulse of `power`.
    void Throw(float power, Transform& playerTransform);

    void OnTriggerEnter(Collider& other) override;

    // Physics Settings
    Ref<Rigidbody> _rb;
    // Degrees above the rod tip's forward direction.
    float throwAngle = 45.0f;
    // Layers whose colliders stop the float.
    int checkLayers = 0;
    // Layers that count as water.
    int waterLayer = 0;
    // The float's settings on the water; nothing reads them yet.
    float waterDrag = 2.0f;
    float waterAngularDrag = 5.0f;
    float smoothLandingSpeed = 0.5f;

private:
    void Land(bool isWater);
};
