#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavMeshBuildSettings.h"

// Builds the scene's navigation mesh when it starts, once every object of the scene is awake,
// from the static colliders on `layerMask` (within `settings.volume` when one is given).
class NavMeshSurface : public Behaviour
{
public:
    void Start() override;

    int layerMask = LayerMask::kAllLayers;
    NavMeshBuildSettings settings;
};
