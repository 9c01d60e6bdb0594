#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

#include <memory>
#include <optional>

// The navigation mesh of the current scene and the queries on it. Installed on first use; the mesh
// is dropped when the scene unloads, and the next scene builds its own (explicitly or on its first
// query).
class NavMeshSystem : public EngineSystem
{
public:
    NavMeshSystem();
    ~NavMeshSystem() override;

    static NavMeshSystem& Get();

    void Build(int layerMask, const NavMeshBuildSettings& settings);
    // Grows with every build and every drop, so agents know when to take their places anew.
    unsigned version() const { return _version; }
    const NavMeshBuildSettings& settings() const { return _settings; }

    bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // The mesh point under or next to something standing at `position`: within the agent radius x 2
    // sideways and the agent height up or down.
    std::optional<Vector3> PlaceOnMesh(const Vector3& position, int areaMask);

    void SceneUnloading() override;

private:
    struct Mesh;
    Mesh* EnsureBuilt();
    Vector3 EndpointExtents() const;

    std::unique_ptr<Mesh> _mesh;
    NavMeshBuildSettings _settings;
    bool _built = false;
    unsigned _version = 0;
};
