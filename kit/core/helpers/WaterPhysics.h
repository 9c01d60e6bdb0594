#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class Rigidbody;

namespace Gaitwerk::Core::Helpers {

// Floats the rigid body on its object: every physics step a ray looks for water below it, and over
// water a damped lift acts at the anchor point. The surface is taken at the water object's origin.
class WaterPhysics : public Behaviour
{
public:
    static constexpr float HeightFromGroundRaycast = 5.0f;
    static constexpr float RaycastDownDistance = 0.35f;

    void Start() override;
    void FixedUpdate() override;

    // Layers the water ray hits.
    int waterLayer = 0;
    // Depth over which the lift grows to the size of gravity.
    float floatHeight = 0.0f;
    // Where the lift acts, in the object's own axes.
    Vector3 buoyancyCentreOffset;
    float bounceDamp = 0.0f;

private:
    Ref<Rigidbody> rb;
    Vector3 anchorPoint;
    Vector3 startPosition;
    bool hasDetectableHit = false;
    RaycastHit detectableHit;
};

} // namespace Gaitwerk::Core::Helpers
