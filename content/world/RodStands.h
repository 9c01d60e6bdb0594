#pragma once

#include "engine/math/Vector3.h"

#include <string>
#include <vector>

class RodConfig;
class RodPurchaseItem;
class Transform;

// Rod stands: a post with the rod leaning on it, a trigger around it that offers the rod on the
// interact button, and the point above it where the button floats.
class RodStands
{
public:
    // Metres between two stands of a row.
    static constexpr float kSpacing = 3.5f;

    // One stand for every rod of the table that costs money, in a row along the island's X axis from
    // `localStart` (on the ground).
    static std::vector<RodPurchaseItem*> Build(Transform& island, const Vector3& localStart,
                                               const RodConfig& rods);
    static RodPurchaseItem& BuildStand(Transform* parent, const std::string& rodId, int tableIndex,
                                       const Vector3& localPosition);
};
