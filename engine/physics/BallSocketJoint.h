#pragma once

#include "engine/physics/Joint.h"

// A ball-and-socket joint with a cone and a twist limit, as a shoulder, a hip or a neck has. The
// body may twist about `axis` and swing that axis about `swingAxis` and about the third axis
// (axis x swingAxis), each by at most its limit either way.
class BallSocketJoint : public Joint
{
public:
    // In this object's own axes; its part along `axis` is dropped.
    Vector3 swingAxis = Vector3::up();
    // Degrees either way, 0 to 180; a value that is not a number counts as 0.
    float swing1Limit = 45.0f;
    float swing2Limit = 45.0f;
    float twistLimit = 20.0f;
};
