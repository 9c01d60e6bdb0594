/*
 * Overwrites the world rotation in LateUpdate, discarding whatever turn came from the parent.
 */
#include "content/models/Upright.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

void Upright::LateUpdate()
{
    transform().SetRotation(Quaternion::identity());
}
