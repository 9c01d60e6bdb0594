#pragma once

#include "engine/core/Behaviour.h"

// Keeps a figure's feet on the ground right under its parent. A navigation agent walks the mesh,
// which lies up to a voxel or two above the slopes it was built from; the figure takes the ground's
// own height within `reach` of the agent, and the agent's where none is found.
class StandOnGround : public Behaviour
{
public:
    void LateUpdate() override;

    int groundLayers = ~0;
    float reach = 0.4f;
};
