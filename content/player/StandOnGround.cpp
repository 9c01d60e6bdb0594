/*
 * Casts a ray down through the parent's position and moves this object to the height it hits.
 */
#include "content/player/StandOnGround.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

void StandOnGround::LateUpdate()
{
    const Transform* parent = transform().parent();
    if (parent == nullptr)
        return;
    const Vector3 base = parent->position();
    RaycastHit hit;
    // With a reach of 0.4 the ray runs from 0.4 above the parent to 0.4 below.
    const bool found = Physics::Raycast(base + Vector3::up() * reach, Vector3::down(), hit, reach * 2.0f,
                                        groundLayers, QueryTriggerInteraction::Ignore);
    const Vector3 feet{base.x, found ? hit.point.y : base.y, base.z};
    if (transform().position() != feet)
        transform().SetPosition(feet);
}
