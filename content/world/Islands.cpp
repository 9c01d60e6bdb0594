#include "content/world/Islands.h"

#include "content/ui/UISprites.h"
#include "content/ui/Widgets.h"
#include "content/world/BotPoints.h"
#include "content/world/IslandShape.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/islands/LocationNamePanel.h"
#include "game/islands/LocationNameWidget.h"
#include "kit/core/FloorType.h"

#include <string>

namespace {
struct IslandPlan
{
    const char* title;
    int locationId;
    Vector3 centre;
    float halfSize;
    Color titleColor;
    std::pair<int, int> botCount;
};

// Ids and titles match the location table in content/data/locations.json.
const IslandPlan kIslands[] = {
    {"Sunny Bay", 1, {0, 0, 0}, 14.0f, {1.0f, 0.9f, 0.4f, 1.0f}, {2, 4}},
    {"Pine Isle", 2, {90, 0, 45}, 16.0f, {0.6f, 1.0f, 0.6f, 1.0f}, {1, 3}},
    {"Coral Reef", 3, {-80, 0, 100}, 12.0f, {1.0f, 0.6f, 0.7f, 1.0f}, {1, 3}},
};

// The beach slopes from the island's edge down to the seabed over this width (about 20 degrees), so
// a swimmer's feet find the sand some way out and it walks up the rest.
constexpr float kBeachWidth = 12.0f;
constexpr float kShoreMargin = 5.0f;
constexpr float kWaterDepth = 10.0f;
constexpr const char* kLabelTemplate = "Prefabs/UI/LocationNameWidget";
const Color kSand{0.93f, 0.84f, 0.6f, 1.0f};
const Color kGrass{0.35f, 0.7f, 0.3f, 1.0f};
const Color kTrunk{0.5f, 0.33f, 0.18f, 1.0f};
const Color kPlanks{0.62f, 0.45f, 0.28f, 1.0f};
// Bots walk on the islands above the water line and up to the lookout's deck, not on the seabed.
constexpr float kWalkableFloor = 0.05f;
constexpr float kWalkableCeiling = 12.0f;
// From the edge of the flat top to the launching place: the sand there lies 1.6 under the water.
constexpr float kLaunchOffshore = 6.5f;
constexpr float kJettyDeck = 0.35f;
constexpr float kJettyWidth = 1.4f;
// From the launching line to the jetty's middle: half the widest hull, a gap and half the deck.
constexpr float kJettyAside = 1.9f;

int Layer(const char* name)
{
    return LayerMask::NameToLayer(name);
}

void BuildPalm(Transform& island, const Vector3& at)
{
    GameObject& trunk = Props::Shape("Palm", PrimitiveType::Cylinder, kTrunk, &island,
                                     at + Vector3(0, 2.5f, 0), {0.4f, 1.5f, 0.4f});
    Props::Shape("Leaves", PrimitiveType::Sphere, kGrass, &trunk.transform(), {0, 1.2f, 0},
                 {6.0f, 1.0f, 6.0f});
}

// A plank walk from the island's edge out past the launching place, on the side of the boat where
// its exit point is, its deck just above the water.
void BuildJetty(Transform& island, float halfSize)
{
    const float start = halfSize - 0.5f;
    const float end = halfSize + kLaunchOffshore + 3.0f;
    const float length = end - start;
    GameObject& deck =
        Props::Shape("Jetty", PrimitiveType::Cube, kPlanks, &island,
                     {start + length * 0.5f, kJettyDeck - 0.1f, -kJettyAside}, {length, 0.2f, kJettyWidth});
    deck.SetLayer(Layer("Ground"));
    deck.AddComponent<BoxCollider>();
    for (float x = start + 2.0f; x < end; x += 2.5f)
        for (const float side : {-0.5f, 0.5f})
            Props::Shape("Pile", PrimitiveType::Cylinder, kTrunk, &island,
                         {x, (kJettyDeck + Islands::kSeabedTop) * 0.5f, -kJettyAside + side * kJettyWidth},
                         {0.18f, (kJettyDeck - Islands::kSeabedTop) * 0.5f, 0.18f});
}

Location& BuildIsland(const IslandPlan& plan)
{
    GameObject& root = GameObject::Create(plan.title);
    root.transform().SetPosition(plan.centre);

    const float diameter = plan.halfSize * 2.0f;
    const IslandShape shape = IslandShape::Frustum(plan.halfSize, plan.halfSize + kBeachWidth,
                                                   Islands::kGroundTop, Islands::kSeabedTop - 0.5f);
    GameObject& ground =
        Props::Shape("Ground", PrimitiveType::Cube, kSand, &root.transform(), {0, 0, 0}, Vector3::one());
    ground.GetComponent<MeshFilter>()->mesh = shape.ToMesh();
    ground.SetLayer(Layer("Ground"));
    // Sand; of the kinds of floor a footstep knows, dirt comes nearest.
    ground.AddComponent<Gaitwerk::Core::FloorType>().type = Gaitwerk::Core::FloorType::Types::Dirt;
    auto& groundCollider = ground.AddComponent<MeshCollider>();
    groundCollider.convex = true;
    groundCollider.SetMesh(shape.vertices, shape.triangles);
    BuildPalm(root.transform(), {plan.halfSize * 0.4f, 0, plan.halfSize * 0.3f});
    BuildPalm(root.transform(), {-plan.halfSize * 0.5f, 0, -plan.halfSize * 0.2f});

    GameObject& volumeObject = GameObject::Create("Location", &root.transform());
    auto& volume = volumeObject.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = {diameter + kShoreMargin * 2.0f, 12.0f, diameter + kShoreMargin * 2.0f};
    volumeObject.SetLayer(Layer("Ignore Raycast"));
    auto& location = volumeObject.AddComponent<Location>();
    location.Title = plan.title;
    location.TitleColor = plan.titleColor;
    location.LocationID = plan.locationId;
    location.Collider = volume;
    location.BotCount = plan.botCount;
    location.TitlePoint = GameObject::Create("TitlePoint", &root.transform()).transform();
    location.TitlePoint->SetLocalPosition({0, 8, 0});
    // Boats are launched off the eastern beach, bow out to sea, where the water is deep enough
    // for their hulls; the jetty runs out beside them.
    location.BoatSpawnPoint = GameObject::Create("BoatSpawnPoint", &root.transform()).transform();
    location.BoatSpawnPoint->SetLocalPosition({plan.halfSize + kLaunchOffshore, 0, 0});
    location.BoatSpawnPoint->SetLocalEulerAngles({0, 90, 0});
    BuildJetty(root.transform(), plan.halfSize);
    BotPoints::Build(root.transform(), location, plan.halfSize);
    return location;
}

GameObject& BuildLabel()
{
    RectTransform& rect = UI::CreateObject("LocationNameWidget");
    rect.SetSizeDelta({240, 40});
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    auto& widget = rect.gameObject().AddComponent<LocationNameWidget>();
    widget._canvasGroup = rect.gameObject().AddComponent<CanvasGroup>();
    // A pin under the name marks the island's title point.
    RectTransform& pin = Widgets::Rect("Pin", rect, {0.5f, 0.0f}, {0, -6}, {16, 16});
    widget._image = Widgets::Panel(pin, Color::white());
    widget._image->sprite = UISprites::Disc();
    widget._image->raycastTarget = false;
    RectTransform& textRect = Widgets::Rect("Text", rect, {0.5f, 0.5f}, {0, 12}, {240, 34});
    widget._text = Widgets::Outlined(Widgets::Label(textRect, "", 26, Color::white()));
    return rect.gameObject();
}
} // namespace

LocationManager& Islands::Build()
{
    BuildSea();
    GameObject& registry = GameObject::Create("Location Manager");
    auto& manager = registry.AddComponent<LocationManager>();
    for (const IslandPlan& plan : kIslands)
        manager._locations.emplace_back(BuildIsland(plan));
    BuildNavMesh();
    return manager;
}

void Islands::BuildNavMesh()
{
    Bounds walkable(kIslands[0].centre, Vector3::zero());
    for (const IslandPlan& plan : kIslands) {
        const float reach = plan.halfSize + kBeachWidth;
        walkable.Encapsulate(Bounds(plan.centre, {reach * 2.0f, 0.0f, reach * 2.0f}));
    }
    const Vector3 low = walkable.min();
    const Vector3 high = walkable.max();
    walkable.SetMinMax({low.x, kWalkableFloor, low.z}, {high.x, kWalkableCeiling, high.z});
    auto& surface = GameObject::Create("NavMesh").AddComponent<NavMeshSurface>();
    surface.settings.volume = walkable;
}

void Islands::BuildSea()
{
    GameObject& sea = Props::Shape("Sea", PrimitiveType::Plane, {0.12f, 0.45f, 0.75f, 1.0f}, nullptr,
                                   {0, 0, 0}, {80, 1, 80});
    sea.SetLayer(Layer("Water"));
    sea.SetTag("Water");
    // Wading in the shallows, the footsteps splash.
    sea.AddComponent<Gaitwerk::Core::FloorType>().type = Gaitwerk::Core::FloorType::Types::Water;
    // The water is a volume down past the seabed, not a sheet: a ray from under the surface starts
    // inside it and does not see it, so a body wading out does not take the surface for a ceiling,
    // while rays from above find the surface.
    auto& water = sea.AddComponent<BoxCollider>();
    water.isTrigger = true;
    water.center = {0, -kWaterDepth * 0.5f, 0};
    water.size = {10, kWaterDepth, 10};

    GameObject& bed = GameObject::Create("Seabed");
    bed.SetLayer(Layer("Ground"));
    bed.AddComponent<Gaitwerk::Core::FloorType>().type = Gaitwerk::Core::FloorType::Types::Dirt;
    bed.transform().SetPosition({0, kSeabedTop - 0.5f, 0});
    bed.AddComponent<BoxCollider>().size = {800, 1, 800};
}

void Islands::BuildLabels(RectTransform& canvas)
{
    const Template& label =
        Resources::RegisterOnce(kLabelTemplate, Template("LocationNameWidget", &BuildLabel));
    RectTransform& panelRect = Widgets::Stretch("LocationNamePanel", canvas);
    panelRect.SetAsFirstSibling();
    panelRect.gameObject().AddComponent<LocationNamePanel>()._widget = &label;
}
