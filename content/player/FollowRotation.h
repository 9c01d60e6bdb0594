#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Keeps its object turned as another object is, whatever its parent does: the tip of the rod in
// the hands moves with the arm but always faces where the body faces, so every cast leaves the same
// way.
class FollowRotation : public Behaviour
{
public:
    void LateUpdate() override;

    Ref<Transform> target;
};
