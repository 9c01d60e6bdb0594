/*
 * Copies the target's world rotation in LateUpdate; without a target the rotation stays untouched.
 */
#include "content/player/FollowRotation.h"

#include "engine/core/Transform.h"

void FollowRotation::LateUpdate()
{
    if (const Transform* followed = target.get())
        transform().SetRotation(followed->rotation());
}
