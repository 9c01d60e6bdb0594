#pragma once

#include "engine/math/Vector3.h"

class Transform;

// Places the end of a three-joint limb (hip, knee, foot or shoulder, elbow, hand) on a target by
// turning the first two joints, with the bend in the plane toward the pole. Analytic: the law of
// cosines gives the middle joint; a target out of reach straightens the limb toward it.
class TwoBoneIK
{
public:
    static void Solve(Transform& upper, Transform& middle, const Transform& end, const Vector3& target,
                      const Vector3& pole);
};
