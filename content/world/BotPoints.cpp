#include "content/world/BotPoints.h"

#include "content/world/Islands.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/bots/LocationBotPoints.h"
#include "game/bots/Shape.h"
#include "game/islands/Location.h"

#include <cmath>

namespace {
// On the slope, this far out from the flat top's edge: about half a unit above the water line.
constexpr float kBeachOutside = 1.2f;
// From 30 to 330 degrees around from the east: the launching beach and its jetty stay clear.
constexpr float kBeachFromDegrees = 30.0f;
constexpr float kBeachToDegrees = 330.0f;
constexpr int kBeachCorners = 9;
// Hold points and the spawn area of an island without shops, as shares of its half size: open
// ground between the palms.
constexpr float kOpenSpawnShare = 0.3f;

Transform& Point(const char* name, Transform& parent, const Vector3& localPosition)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(localPosition);
    return object.transform();
}

Transform& BuildBeachLine(Transform& points, float halfSize)
{
    Transform& line = Point("BeachLine", points, Vector3::zero());
    const float radius = halfSize + kBeachOutside;
    for (int i = 0; i < kBeachCorners; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(kBeachCorners - 1);
        const float angle =
            (kBeachFromDegrees + (kBeachToDegrees - kBeachFromDegrees) * share) * Mathf::Deg2Rad;
        // Angles turn from east (+X) toward north (+Z).
        Point("BeachPoint", line, {std::cos(angle) * radius, 0.0f, std::sin(angle) * radius});
    }
    return line;
}

// The points hang below the island's root, raised to its ground; they are given as the island's
// own ground points.
Vector3 OnPoints(const Vector3& islandPoint)
{
    return islandPoint - Vector3(0, Islands::kGroundTop, 0);
}
} // namespace

LocationBotPoints& BotPoints::Build(Transform& island, Location& location, float halfSize)
{
    GameObject& object = GameObject::Create("BotPoints", &island);
    object.transform().SetLocalPosition({0, Islands::kGroundTop, 0});
    auto& points = object.AddComponent<LocationBotPoints>();
    const float open = halfSize * kOpenSpawnShare;
    const float y = Islands::kGroundTop;
    points.TraiderPoint = Point("TraiderPoint", object.transform(), {});
    points.RodsSellerPoint = Point("RodsSellerPoint", object.transform(), {});
    points.BoatSellerPoint = Point("BoatSellerPoint", object.transform(), {});
    HoldAt(points, {open, y, -open}, {-open, y, open * 0.5f}, {open * 0.3f, y, open});
    points.BeachPointsParent = BuildBeachLine(object.transform(), halfSize);
    GameObject& area = GameObject::Create("SpawnArea", &object.transform());
    points.SpawnShape = area.AddComponent<Shape>();
    SpawnWithin(points, {{-open, y, -open}, {open, y, -open}, {open, y, open}, {-open, y, open}});
    location.BotPoints = points;
    return points;
}

void BotPoints::HoldAt(LocationBotPoints& points, const Vector3& trader, const Vector3& rodSeller,
                       const Vector3& boatSeller)
{
    points.TraiderPoint->SetLocalPosition(OnPoints(trader));
    points.RodsSellerPoint->SetLocalPosition(OnPoints(rodSeller));
    points.BoatSellerPoint->SetLocalPosition(OnPoints(boatSeller));
}

void BotPoints::SpawnWithin(LocationBotPoints& points, const std::vector<Vector3>& corners)
{
    points.SpawnShape->_points.clear();
    for (const Vector3& corner : corners)
        points.SpawnShape->_points.push_back(OnPoints(corner));
}
