#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MeshOutline;

// Shows the item's outline while the camera is near it, checked about five times a second.
class SkinItemOutline : public Behaviour
{
public:
    void Start() override;
    void Update() override;

private:
    Ref<MeshOutline> _outline;
    Ref<Transform> _camera;
    // The tap ray's length, fixed when the outline starts.
    float _maxDistance = 0.0f;
    float _updateTime = 0.0f;
};
