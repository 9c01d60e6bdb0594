/*
 * Registers a template for each boat row that needs one, and builds the boat when that template
 * calls its factory. The model comes first, because its hull mesh gives the bounds from which the
 * collider, seat trigger, driver's place and exit point are all laid out. The row's position in
 * the table picks the model and the driver's pose. Colliders hang on the root and the visible
 * parts under "Visual", so moving the visual leaves the colliders where they are.
 */
#include "content/templates/BoatTemplates.h"

#include "content/ContentPath.h"
#include "content/models/BoatModels.h"
#include "content/player/HumanoidModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "game/boat/Boat.h"
#include "game/configs/BoatConfig.h"

#include <string>

namespace {
constexpr const char* kDriverController = "driver.json";
constexpr float kMass = 300.0f;
// The seat trigger reaches this far past the hull on every side, so that a player on the jetty or
// swimming alongside can board.
constexpr float kSeatReach = 1.2f;
// Where the body comes back: beside the hull at the middle, a little above the water.
constexpr float kExitOffside = 0.9f;
constexpr float kExitHeight = 0.4f;

// The rowboat is rowed sitting and the motorboat steered sitting at the tiller; the speedboat's
// driver stands at the windscreen.
Boat::AnimType DriverPose(int tableIndex)
{
    // Indices 0 and 1 sit and 2 stands, and the pattern repeats, so 5 stands again.
    return tableIndex % 3 == 2 ? Boat::AnimType::stand : Boat::AnimType::sit;
}

// Along the hull from the stern, as a share of the length.
float DriverPlace(int tableIndex)
{
    // Uses the same test as DriverPose; change both together, or a standing driver ends up at the
    // sitting place.
    return tableIndex % 3 == 2 ? 0.38f : 0.25f;
}

// The hull's mesh and its box. A null mesh means that only the box is known.
struct HullShape
{
    std::shared_ptr<const Mesh> mesh;
    Bounds bounds;
};

// Without a usable "Hull" mesh a box of 1.5 by 0.6 by 3 stands in. The bounds are in the mesh's
// own coordinates and are later used as the root's, so the hull must have no offset, turn or scale
// below the root.
HullShape ShapeOf(const GameObject& model)
{
    const Transform* hull = model.transform().Find("Hull");
    const MeshFilter* filter = hull != nullptr ? hull->GetComponent<MeshFilter>() : nullptr;
    if (filter == nullptr || !filter->mesh || filter->mesh->vertices().empty())
        return {nullptr, Bounds(Vector3::zero(), {1.5f, 0.6f, 3.0f})};
    // Starts at a vertex, not at the origin, so that a hull lying off the origin is not stretched
    // to include it.
    Bounds bounds(filter->mesh->vertices().front(), Vector3::zero());
    for (const Vector3& vertex : filter->mesh->vertices())
        bounds.Encapsulate(vertex);
    return {filter->mesh, bounds};
}

void BuildHullCollider(Transform& root, const HullShape& hull, int boatLayer)
{
    GameObject& object = GameObject::Create("HullCollider", &root);
    object.SetLayer(boatLayer);
    auto& collider = object.AddComponent<MeshCollider>();
    if (hull.mesh) {
        collider.SetMesh(hull.mesh->vertices(), hull.mesh->triangles());
        return;
    }
    const Vector3 low = hull.bounds.min();
    const Vector3 high = hull.bounds.max();
    std::vector<Vector3> corners;
    // The bits of i choose low or high on x, y and z: corner 5 is high x, low y, high z. The
    // triangle list relies on this numbering, two triangles to a face.
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
    collider.SetMesh(corners, {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                               2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
}

void BuildSeatTrigger(Transform& root, const Bounds& hull)
{
    GameObject& seat = GameObject::Create("SeatTrigger", &root);
    seat.SetTag("BoatSitTrigger");
    seat.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    auto& volume = seat.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    // Raised by 0.5, so the extra height of 2.2 falls as 1.6 above the hull and 0.6 below it.
    volume.center = hull.center + Vector3(0, 0.5f, 0);
    volume.size = hull.extents * 2.0f + Vector3(kSeatReach * 2.0f, 1.0f + kSeatReach, kSeatReach * 2.0f);
}

Animator& BuildDriver(Transform& visual, const Bounds& hull, int tableIndex,
                      const std::filesystem::path& dataDir)
{
    GameObject& driver = GameObject::Create("Driver", &visual);
    const float length = hull.extents.z * 2.0f;
    // Feet on the floor boards, a third of the way up from the keel.
    const float floor = hull.min().y + hull.extents.y * 2.0f * 0.35f;
    // In a hull 3 long from z -1.5, a sitting driver is placed at -0.75 and a standing one at
    // -0.36.
    driver.transform().SetLocalPosition({0, floor, hull.min().z + length * DriverPlace(tableIndex)});
    return HumanoidModel::Build(driver, dataDir).AddAnimator(driver, kDriverController);
}

GameObject& BuildBoat(const BoatConfig::BoatData& row, int tableIndex, const std::filesystem::path& dataDir)
{
    const int boatLayer = LayerMask::NameToLayer("Boat");
    GameObject& root = GameObject::Create(ContentPath::LastSegment(row.Prefab));
    root.SetLayer(boatLayer);
    auto& body = root.AddComponent<Rigidbody>();
    body.mass = kMass;
    body.useGravity = false;
    // Kinematic and without gravity, so forces and contacts do not move the boat.
    body.isKinematic = true;

    GameObject& visual = GameObject::Create("Visual", &root.transform());
    const GameObject& model = BoatModels::Build(row.Id, tableIndex, &visual.transform());
    const HullShape hull = ShapeOf(model);
    BuildHullCollider(root.transform(), hull, boatLayer);
    BuildSeatTrigger(root.transform(), hull.bounds);

    GameObject& exit = GameObject::Create("ExitPoint", &root.transform());
    exit.transform().SetLocalPosition(
        {hull.bounds.max().x + kExitOffside, kExitHeight, hull.bounds.center.z});

    Boat& boat = root.AddComponent<Boat>();
    boat._visual = visual.transform();
    boat._obby = BuildDriver(visual.transform(), hull.bounds, tableIndex, dataDir);
    boat._obbyAnimation = DriverPose(tableIndex);
    boat._exitPoint = exit.transform();
    return root;
}
} // namespace

void BoatTemplates::Register(const BoatConfig& boats, const std::filesystem::path& dataDir)
{
    int tableIndex = 0;
    for (const BoatConfig::BoatData& row : boats.BoatDatas()) {
        // Taken before the skip below, so a skipped row still uses up its index and later boats
        // keep their look and pose.
        const int index = tableIndex++;
        // A path that already has a template keeps it, so of two rows with one path the first
        // wins.
        if (row.Prefab.empty() || Resources::Load(row.Prefab) != nullptr)
            continue;
        // The factory captures copies of the row, index and path, because it can run after this
        // loop and its references are gone.
        Resources::Register(row.Prefab, Template(ContentPath::LastSegment(row.Prefab),
                                                 [row, index, dataDir]() -> GameObject& {
                                                     return BuildBoat(row, index, dataDir);
                                                 }));
    }
}
