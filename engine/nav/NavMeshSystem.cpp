/*
 * Turns geometry collected by layer into a single Detour tile with Recast, and answers
 * nearest-point and path queries on it. `Build` cleans the settings and runs the triangles through
 * heightfield, regions, contours and polygons into a `Mesh`, which owns the navigation data and
 * its query object. The public queries go through `EnsureBuilt`, so the first one in a scene pays
 * for a build if none was asked for. A failed build counts as built: queries then miss until
 * another build or a scene unload. Path ends are first snapped to polygons by `Mesh::Nearest`.
 */
#include "engine/nav/NavMeshSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavMeshGeometry.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
// Recast builds one tile; past this many voxels a side the voxels grow instead, so a huge floor
// costs a coarser mesh rather than gigabytes.
constexpr int kMaxCellsPerSide = 2048;
// Span heights are stored in 13 bits.
constexpr float kMaxHeightCells = 8000.0f;
// Lower limit for the voxel size, which the cell counts in `Mesh::Build` divide by.
constexpr float kMinVoxelSize = 0.01f;
// The units differ: the edge error is in voxels, the edge length in world units, the merge area in
// square world units and the detail spacing in voxels.
constexpr float kEdgeMaxError = 1.3f;
constexpr float kEdgeMaxLength = 12.0f;
constexpr float kMergeRegionArea = 20.0f;
constexpr float kDetailSampleVoxels = 6.0f;
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 256;
// Size of the query's node pool. A search that uses it up hands back its best path so far instead
// of failing.
constexpr int kMaxSearchNodes = 4096;
// The one area: "Walkable", area 0, reached by mask bit 1.
constexpr unsigned char kWalkableArea = 0;
constexpr unsigned short kWalkableFlag = 1;

// One deleter with an overload per Recast type, so `RecastPtr` frees the intermediate results on
// each early return of `Mesh::Build`.
struct RecastFree
{
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Zero, negatives, infinity and NaN all give `fallback`.
float PositiveOr(float value, float fallback)
{
    return std::isfinite(value) && value > 0.0f ? value : fallback;
}

// Content values are used as sizes; nonsense falls back to the defaults.
NavMeshBuildSettings Sanitized(const NavMeshBuildSettings& settings)
{
    const NavMeshBuildSettings defaults;
    NavMeshBuildSettings out;
    // Zero is a legal radius, climb and region area, so negatives become 0 and only non-finite
    // values take the default. Height, slope and voxel size must be positive, so there a 0 takes
    // the default too.
    out.agentRadius =
        std::isfinite(settings.agentRadius) ? std::max(settings.agentRadius, 0.0f) : defaults.agentRadius;
    out.agentHeight = PositiveOr(settings.agentHeight, defaults.agentHeight);
    out.agentClimb =
        std::isfinite(settings.agentClimb) ? std::max(settings.agentClimb, 0.0f) : defaults.agentClimb;
    out.agentSlope = std::clamp(PositiveOr(settings.agentSlope, defaults.agentSlope), 0.0f, 90.0f);
    out.voxelSize = std::max(PositiveOr(settings.voxelSize, defaults.voxelSize), kMinVoxelSize);
    out.minRegionArea = std::isfinite(settings.minRegionArea) ? std::max(settings.minRegionArea, 0.0f)
                                                              : defaults.minRegionArea;
    out.volume = settings.volume;
    return out;
}

// The clamp comes before the cast because casting a float too large for int is undefined; 1 << 24
// is a value that float holds exactly.
int Cells(float value)
{
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(1 << 24)));
}

// Detour admits a polygon when its flags share a bit with the include flags. A mask of -1 becomes
// 0xFFFF and admits the walkable polygons, whose flag is 1; a mask of 2 or 0 admits none.
dtQueryFilter FilterFor(int areaMask)
{
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xFFFFu));
    return filter;
}

// The polygon point nearest (in 3D) to a position, over the polygons a search box touches.
class NearestPolyQuery : public dtPolyQuery
{
public:
    NearestPolyQuery(const dtNavMeshQuery& query, const float* position) : _query(query), _position(position)
    {}

    // Detour may hand over the polygons in several batches, so the best distance is kept in the
    // object and carries over from call to call.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override
    {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(_query.closestPointOnPoly(refs[i], _position, closest, nullptr)))
                continue;
            const float distance = dtVdistSqr(closest, _position);
            // Squared distances sort the same way as plain ones, so no root is taken. On a tie the
            // polygon found first stays.
            if (distance < _bestDistance) {
                _bestDistance = distance;
                nearest = refs[i];
                dtVcopy(point, closest);
            }
        }
    }

    // 0 is Detour's null reference and means that nothing was found; `point` has a meaning only
    // when this is set.
    dtPolyRef nearest = 0;
    float point[3] = {};

private:
    const dtNavMeshQuery& _query;
    // Points at the caller's coordinates, which must outlive this object.
    const float* _position;
    float _bestDistance = std::numeric_limits<float>::infinity();
};

// A point on the mesh together with its polygon: a path search starts from the reference, not just
// from the position.
struct PolyPoint
{
    dtPolyRef ref;
    Vector3 point;
};
} // namespace

struct NavMeshSystem::Mesh
{
    // Either allocation can give null; `Build` checks both before it hands the mesh out.
    dtNavMesh* navigation = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    Vector3 boundsMin;
    Vector3 boundsMax;

    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh()
    {
        // The query points to the navigation mesh, so it is freed first. Both calls accept null.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(navigation);
    }

    // Null when the geometry holds no walkable surface or a build step fails (both logged).
    static std::unique_ptr<Mesh> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);

    // The search box is cut to the mesh's bounds first: Detour turns box corners into tile indices,
    // which a far-away point or an infinite distance would overflow.
    std::optional<PolyPoint> Nearest(const Vector3& position, const Vector3& halfExtents, int areaMask) const
    {
        // For a mesh spanning x 0 to 10 and a position at x 12, a half extent of 5 leaves 7 to 10,
        // so centre 8.5 and half 1.5. A half extent of 1 gives low 11 and high 10, which is a
        // miss.
        const Vector3 low = Vector3::Max(position - halfExtents, boundsMin);
        const Vector3 high = Vector3::Min(position + halfExtents, boundsMax);
        // The negated form also turns a NaN bound into a miss.
        if (!(low.x <= high.x && low.y <= high.y && low.z <= high.z))
            return std::nullopt;
        const Vector3 centre = (low + high) * 0.5f;
        const Vector3 half = (high - low) * 0.5f;
        const dtQueryFilter filter = FilterFor(areaMask);
        // Distances are measured from the caller's position, not from the centre of the cut box.
        // `&position.x` is read as three floats, so Vector3 must keep x, y and z side by side.
        NearestPolyQuery nearest(*query, &position.x);
        query->queryPolygons(&centre.x, &half.x, &filter, &nearest);
        if (nearest.nearest == 0)
            return std::nullopt;
        return PolyPoint{nearest.nearest, {nearest.point[0], nearest.point[1], nearest.point[2]}};
    }
};

NavMeshSystem::NavMeshSystem() = default;
// Defined here because the unique_ptr member needs the complete `Mesh` to destroy it.
NavMeshSystem::~NavMeshSystem() = default;

NavMeshSystem& NavMeshSystem::Get()
{
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<NavMeshSystem>())
        return *system;
    return engine.AddSystem<NavMeshSystem>();
}

std::unique_ptr<NavMeshSystem::Mesh> NavMeshSystem::Mesh::Build(const NavMeshGeometry& geometry,
                                                                const NavMeshBuildSettings& settings)
{
    const float* vertices = geometry.vertices().data();
    // Both arrays are flat: three floats to a vertex, three indices to a triangle.
    const int vertexCount = static_cast<int>(geometry.vertices().size() / 3);
    const int* triangles = geometry.triangles().data();
    const int triangleCount = static_cast<int>(geometry.triangles().size() / 3);
    if (triangleCount == 0) {
        Debug::LogWarning("NavMesh: no walkable surface to build on.");
        return nullptr;
    }

    rcConfig config{};
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    if (settings.volume) {
        const Vector3 low = settings.volume->min();
        const Vector3 high = settings.volume->max();
        const float lows[3] = {low.x, low.y, low.z};
        const float highs[3] = {high.x, high.y, high.z};
        for (int axis = 0; axis < 3; ++axis) {
            // The volume can only shrink the box around the geometry, never widen it.
            config.bmin[axis] = std::max(config.bmin[axis], lows[axis]);
            config.bmax[axis] = std::min(config.bmax[axis], highs[axis]);
        }
        // Not finite or not overlapping the surfaces: nothing to build on.
        if (!(config.bmin[0] < config.bmax[0] && config.bmin[1] < config.bmax[1] &&
              config.bmin[2] < config.bmax[2])) {
            Debug::LogWarning("NavMesh: no walkable surface inside the build volume.");
            return nullptr;
        }
    }
    config.cs = settings.voxelSize;
    const float width = std::max(config.bmax[0] - config.bmin[0], config.bmax[2] - config.bmin[2]);
    // A floor 1000 units wide at voxel size 0.1 would need 10000 cells a side, so the voxels grow
    // to 1000 / 2048, about 0.49.
    config.cs = std::max(config.cs, width / kMaxCellsPerSide);
    // Cells are half as tall as they are wide unless the height range needs more: at cs 0.5 and
    // 4000 units of height, 4000 / 8000 = 0.5 wins over 0.25.
    config.ch = std::max(config.cs * 0.5f, (config.bmax[1] - config.bmin[1]) / kMaxHeightCells);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    config.walkableSlopeAngle = settings.agentSlope;
    // Rounding goes to the strict side: height and radius up, climb down. With cs 0.5 and ch 0.25,
    // a height of 1.8 gives 8 cells, a climb of 0.4 gives 1 and a radius of 0.6 gives 2. Recast
    // needs a height of at least 3.
    config.walkableHeight = std::max(Cells(std::ceil(settings.agentHeight / config.ch)), 3);
    config.walkableClimb = Cells(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = Cells(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = Cells(kEdgeMaxLength / config.cs);
    config.maxSimplificationError = kEdgeMaxError;
    // Areas become cell counts through the area of one cell: 20 square units at cs 0.5 are 20 /
    // 0.25 = 80 cells.
    config.minRegionArea = Cells(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = Cells(kMergeRegionArea / (config.cs * config.cs));
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * kDetailSampleVoxels;
    config.detailSampleMaxError = config.ch;

    // False turns off Recast's own log and timers; `failed` does the reporting.
    rcContext context(false);
    const auto failed = [](const char* step) {
        Debug::LogError(Format("NavMesh: building the navigation mesh failed at {0}.", step));
        return nullptr;
    };

    // Recast marks only the triangles within the slope limit, so the others must start out as
    // unwalkable.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles,
                            triangleCount, areas.data());
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return failed("the heightfield");
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount, *solid,
                              config.walkableClimb))
        return failed("rasterising");
    // The order matters: the first filter makes low obstacles such as kerbs walkable again, and
    // run after the ledge filter it would undo part of that one's work.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return failed("the compact heightfield");
    // The compact field holds what the later steps read, so the solid one is released before they
    // allocate.
    solid.reset();
    // Erosion pulls the surface in by the agent radius, so that paths can treat the agent as a
    // point. It has to come before the distance field, from which the regions are then grown.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return failed("the regions");
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return failed("the contours");
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return failed("the polygons");
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return failed("the detail mesh");
    // The steps can all succeed and still leave nothing, for instance when erosion eats up a
    // narrow floor.
    if (polygons->npolys == 0) {
        Debug::LogWarning("NavMesh: no walkable surface to build on.");
        return nullptr;
    }
    // The Recast area decides the flag, so it is read before area 0 replaces it. A polygon whose
    // flag is 0 passes no filter.
    for (int i = 0; i < polygons->npolys; ++i) {
        const bool walkable = polygons->areas[i] == RC_WALKABLE_AREA;
        polygons->areas[i] = kWalkableArea;
        polygons->flags[i] = walkable ? kWalkableFlag : 0;
    }

    // The Recast arrays are only lent: `dtCreateNavMeshData` writes its own block, so they can be
    // freed when this function returns.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // The agent sizes go in as world units here, not as the cell counts that Recast took.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    dtVcopy(params.bmin, polygons->bmin);
    dtVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return failed("the tile data");

    auto mesh = std::make_unique<Mesh>();
    // With DT_TILE_FREE_DATA the navigation mesh takes over `data` only if `init` succeeds, so a
    // failure frees it here. From then on the destructor of `Mesh` covers it.
    if (!mesh->navigation || !mesh->query ||
        dtStatusFailed(mesh->navigation->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return failed("the tile");
    }
    if (dtStatusFailed(mesh->query->init(mesh->navigation, kMaxSearchNodes)))
        return failed("the query");
    mesh->boundsMin = {polygons->bmin[0], polygons->bmin[1], polygons->bmin[2]};
    mesh->boundsMax = {polygons->bmax[0], polygons->bmax[1], polygons->bmax[2]};
    return mesh;
}

void NavMeshSystem::Build(int layerMask, const NavMeshBuildSettings& settings)
{
    // The cleaned settings are kept because `EndpointExtents` and later implicit builds use them.
    _settings = Sanitized(settings);
    _mesh = Mesh::Build(NavMeshGeometry::Collect(layerMask), _settings);
    // Set even when the mesh is null; otherwise each query would repeat the failed build and log
    // it again.
    _built = true;
    ++_version;
}

NavMeshSystem::Mesh* NavMeshSystem::EnsureBuilt()
{
    // An implicit build takes all layers and the settings of the last build, even one from an
    // earlier scene, or the defaults if there was none.
    if (!_built)
        Build(LayerMask::kAllLayers, _settings);
    return _mesh.get();
}

void NavMeshSystem::SceneUnloading()
{
    _mesh.reset();
    _built = false;
    ++_version;
}

bool NavMeshSystem::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                                   int areaMask)
{
    hit = {};
    const Mesh* mesh = EnsureBuilt();
    // The negated comparison turns away NaN along with negatives. An infinite distance is allowed
    // and searches the whole mesh.
    if (mesh == nullptr || !IsFinite(sourcePosition) || !(maxDistance >= 0.0f))
        return false;
    const auto nearest = mesh->Nearest(sourcePosition, {maxDistance, maxDistance, maxDistance}, areaMask);
    if (!nearest)
        return false;
    const float distance = Vector3::Distance(nearest->point, sourcePosition);
    // The search box reaches past the sphere at its corners: with a maximum of 1, a point 0.9 away
    // in both x and z lies 1.27 off and is refused.
    if (distance > maxDistance)
        return false;
    hit.position = nearest->point;
    hit.distance = distance;
    hit.mask = 1 << kWalkableArea;
    hit.hit = true;
    return true;
}

std::optional<Vector3> NavMeshSystem::PlaceOnMesh(const Vector3& position, int areaMask)
{
    const Mesh* mesh = EnsureBuilt();
    if (mesh == nullptr || !IsFinite(position))
        return std::nullopt;
    const auto nearest = mesh->Nearest(position, EndpointExtents(), areaMask);
    if (!nearest)
        return std::nullopt;
    return nearest->point;
}

bool NavMeshSystem::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                                  NavMeshPath& path)
{
    // Cleared up front, so that each false return leaves an empty path marked invalid.
    path.ClearCorners();
    const Mesh* mesh = EnsureBuilt();
    if (mesh == nullptr || !IsFinite(source) || !IsFinite(target))
        return false;
    const auto start = mesh->Nearest(source, EndpointExtents(), areaMask);
    const auto end = mesh->Nearest(target, EndpointExtents(), areaMask);
    if (!start || !end)
        return false;

    const dtQueryFilter filter = FilterFor(areaMask);
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    const dtStatus found = mesh->query->findPath(start->ref, end->ref, &start->point.x, &end->point.x,
                                                 &filter, polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0)
        return false;
    // The target was reached only if the last polygon is the target's own; otherwise the search
    // stopped at the polygon it found nearest to it.
    const bool partial = polys[polyCount - 1] != end->ref || dtStatusDetail(found, DT_PARTIAL_RESULT);
    Vector3 reached = end->point;
    // A partial walk ends at the last polygon's closest point to the target, as the target point
    // itself lies outside the polygons found.
    if (partial)
        mesh->query->closestPointOnPoly(polys[polyCount - 1], &end->point.x, &reached.x, nullptr);

    std::vector<float> corners(kMaxCorners * 3);
    int cornerCount = 0;
    // Pulls the chain of polygons tight into turning points, with the start and `reached` as its
    // ends.
    if (dtStatusFailed(mesh->query->findStraightPath(&start->point.x, &reached.x, polys.data(), polyCount,
                                                     corners.data(), nullptr, nullptr, &cornerCount,
                                                     kMaxCorners)) ||
        cornerCount == 0)
        return false;
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

Vector3 NavMeshSystem::EndpointExtents() const
{
    // Erosion keeps the mesh a radius away from walls, so an agent touching one stands beside the
    // mesh and needs the sideways reach. The voxel term keeps the box open for a tiny radius:
    // radius 0 and voxel size 0.1 still give 0.2.
    const float sideways = std::max(_settings.agentRadius * 2.0f, _settings.voxelSize * 2.0f);
    return {sideways, _settings.agentHeight, sideways};
}
