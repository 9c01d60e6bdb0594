#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Shape;

// An island's bot points: three hold points by the shops, the beach line where bots fish and the
// area where they appear.
class LocationBotPoints : public Behaviour
{
public:
    // A point on one of the beach line's segments, each segment as likely as another.
    Vector3 GetRandomPointOnBechLine() const;
    // The trader's point half the time, the rod seller's 30 % and the boat seller's 20 %.
    Vector3 GetRandomHoldPoint() const;

    Ref<Transform> TraiderPoint;
    Ref<Transform> RodsSellerPoint;
    Ref<Transform> BoatSellerPoint;
    // Its children, in order, are the corners of the beach line.
    Ref<Transform> BeachPointsParent;
    Ref<Shape> SpawnShape;

private:
    // The point's position; this object's own when the point is missing.
    Vector3 PositionOf(const Ref<Transform>& point) const;
};
