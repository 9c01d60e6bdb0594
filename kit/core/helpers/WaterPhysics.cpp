/*
 * Each physics step casts a ray down through the object and, when it hits something on the water
 * layer, hands the anchor point and that object's height to ApplyBuoyancy.
 */
#include "kit/core/helpers/WaterPhysics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/core/helpers/Buoyancy.h"

namespace Gaitwerk::Core::Helpers {

void WaterPhysics::Start()
{
    rb = GetComponent<Rigidbody>();
}

void WaterPhysics::FixedUpdate()
{
    if (!rb)
        return;
    const Transform& own = transform();
    startPosition = own.position() + Vector3(0, HeightFromGroundRaycast, 0);
    anchorPoint = own.position() + own.rotation() * buoyancyCentreOffset;
    // Starting 5 above the object and 5.35 long, it finds water up to 0.35 below the object.
    hasDetectableHit = Physics::Raycast(startPosition, Vector3::down(), detectableHit,
                                        RaycastDownDistance + HeightFromGroundRaycast, waterLayer);
    if (!hasDetectableHit || detectableHit.transform == nullptr)
        return;
    ApplyBuoyancy(*rb, anchorPoint, detectableHit.transform->position().y, floatHeight, bounceDamp);
}

} // namespace Gaitwerk::Core::Helpers
