/*
 * Forwards building, point lookup and path planning unchanged to the NavMeshSystem that Get
 * returns, and keeps no state of its own, so results depend on that system's current mesh.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavMeshSystem.h"

void NavMesh::Build(int layerMask, const NavMeshBuildSettings& settings)
{
    NavMeshSystem::Get().Build(layerMask, settings);
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask)
{
    return NavMeshSystem::Get().SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path)
{
    return NavMeshSystem::Get().CalculatePath(source, target, areaMask, path);
}
