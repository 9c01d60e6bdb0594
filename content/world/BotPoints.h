#pragma once

#include "engine/math/Vector3.h"

#include <vector>

class Location;
class LocationBotPoints;
class Transform;

// An island's bot points (LocationBotPoints on the island's root, `Location.BotPoints`):
//
//   <island>/BotPoints                    LocationBotPoints
//   <island>/BotPoints/TraiderPoint ...   the three hold points
//   <island>/BotPoints/BeachLine/<n>      the beach line, around the island on the sand above the
//                                         water, leaving out the eastern beach where boats launch
//   <island>/BotPoints/SpawnArea          Shape: where bots appear
//
// An island without shops gets hold points on open ground; `HoldAt` moves them to its shops.
class BotPoints
{
public:
    static LocationBotPoints& Build(Transform& island, Location& location, float halfSize);
    // Ground points of the island, in its own space: beside the served volumes of its trader, rod
    // stands and boat seller.
    static void HoldAt(LocationBotPoints& points, const Vector3& trader, const Vector3& rodSeller,
                       const Vector3& boatSeller);
    // Corners of the island's spawn area, in order, as ground points of the island on its flat top.
    static void SpawnWithin(LocationBotPoints& points, const std::vector<Vector3>& corners);
};
