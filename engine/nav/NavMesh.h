#pragma once

#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

// Queries on the current scene's navigation mesh. The mesh has one area, "Walkable" (area 0, mask
// bit 1); an area mask without that bit finds nothing. The first query of a scene that has not been
// built builds the mesh from all layers.
class NavMesh
{
public:
    static constexpr int AllAreas = ~0;

    // Builds the mesh from the static colliders (no rigid body) on the layers of `layerMask`; call it
    // after the scene's objects exist. Replaces any earlier mesh; agents take their places anew.
    static void Build(int layerMask = LayerMask::kAllLayers, const NavMeshBuildSettings& settings = {});

    // The mesh point nearest to `sourcePosition` within `maxDistance` (any distance up to the
    // largest float is allowed).
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    // True when a complete or partial path was found. Source and target count as on the mesh when
    // they lie within the agent radius x 2 sideways and the agent height up or down of it.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
};
