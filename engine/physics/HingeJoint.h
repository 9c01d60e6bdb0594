#pragma once

#include "engine/physics/Joint.h"

// Turns about one axis only, as an elbow or a knee does. With limits, the angle (degrees, positive
// as this body turns about `axis` by the right-hand rule) stays within min to max; each is kept to
// -180..180, and a min above the max leaves the hinge free.
class HingeJoint : public Joint
{
public:
    bool useLimits = false;
    float minAngle = -90.0f;
    float maxAngle = 90.0f;
};
