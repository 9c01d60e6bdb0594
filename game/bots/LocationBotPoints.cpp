/*
 * Answers random places for bots to walk to: a weighted choice among three shop points, or a point
 * on the line through the beach parent's children. Missing points fall back to this object's own
 * position, so callers get a usable position either way.
 */
#include "game/bots/LocationBotPoints.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace {
// Rolls out of 100: the trader's point below 50, the rod seller's below 80, else the boat seller's.
constexpr int kRolls = 100;
constexpr int kTraderBelow = 50;
constexpr int kRodSellerBelow = 80;
} // namespace

Vector3 LocationBotPoints::GetRandomPointOnBechLine() const
{
    const int count = BeachPointsParent ? BeachPointsParent->childCount() : 0;
    if (count < 2) {
        Debug::LogError(name() + ": a beach line needs two points at least");
        return count == 1 ? BeachPointsParent->GetChild(0)->position() : transform().position();
    }
    // Joins neighbouring children, so 4 points make segments 0 to 2, and segment + 1 stays a valid
    // child index.
    const int segment = Random::Range(0, count - 1);
    const float along = Random::Range(0.0f, 1.0f);
    const Vector3 from = BeachPointsParent->GetChild(segment)->position();
    const Vector3 to = BeachPointsParent->GetChild(segment + 1)->position();
    return Vector3::Lerp(from, to, along);
}

Vector3 LocationBotPoints::GetRandomHoldPoint() const
{
    const int roll = Random::Range(0, kRolls);
    if (roll < kTraderBelow)
        return PositionOf(TraiderPoint);
    if (roll < kRodSellerBelow)
        return PositionOf(RodsSellerPoint);
    return PositionOf(BoatSellerPoint);
}

Vector3 LocationBotPoints::PositionOf(const Ref<Transform>& point) const
{
    return point ? point->position() : transform().position();
}
