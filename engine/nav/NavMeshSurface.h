#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavMeshBuildSettings.h"

// Builds the scene's navigation mesh when it starts: by then the scene's colliders are awake, and
// the agents of objects made after this one take their places on the new mesh when they start.
class NavMeshSurface : public Behaviour
{
public:
    void Start() override;

    int layerMask = LayerMask::kAllLayers;
    NavMeshBuildSettings settings;
};
