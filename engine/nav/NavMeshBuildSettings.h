#pragma once

#include "engine/math/Bounds.h"

#include <optional>

// The agent the navigation mesh is built for. The walkable surface is shrunk by the radius from
// every edge and obstacle, so an agent's centre anywhere on the mesh keeps its body clear of walls.
struct NavMeshBuildSettings
{
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step the agent walks up.
    float agentClimb = 0.4f;
    // The steepest walkable slope, in degrees.
    float agentSlope = 45.0f;
    // Horizontal voxel size; a third of the radius keeps edges within a few centimetres.
    float voxelSize = 0.5f / 3.0f;
    // Walkable pieces smaller than this (square units) are dropped.
    float minRegionArea = 2.0f;
    // Only the surfaces inside this box, when set: a mesh for one part of a large world.
    std::optional<Bounds> volume;
};
