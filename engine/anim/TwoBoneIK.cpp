#include "engine/anim/TwoBoneIK.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kEpsilon = 1e-5f;

// Turns `joint` in world space so that the direction `from` (from the joint) becomes `to`.
void Turn(Transform& joint, const Vector3& from, const Vector3& to)
{
    if (from.sqrMagnitude() < kEpsilon || to.sqrMagnitude() < kEpsilon)
        return;
    joint.SetRotation(Quaternion::FromToRotation(from, to) * joint.rotation());
}
} // namespace

void TwoBoneIK::Solve(Transform& upper, Transform& middle, const Transform& end, const Vector3& target,
                      const Vector3& pole)
{
    const Vector3 a = upper.position();
    const float upperLength = Vector3::Distance(a, middle.position());
    const float lowerLength = Vector3::Distance(middle.position(), end.position());
    if (upperLength < kEpsilon || lowerLength < kEpsilon)
        return;

    const Vector3 toTarget = target - a;
    const float reach = toTarget.magnitude();
    if (reach < kEpsilon)
        return;
    const Vector3 along = toTarget / reach;
    const float distance = std::clamp(reach, std::abs(upperLength - lowerLength) + kEpsilon,
                                      upperLength + lowerLength - kEpsilon);

    // The bend direction: the pole's offset across the line to the target; the current knee's when
    // the pole lies on that line.
    Vector3 bend = Vector3::ProjectOnPlane(pole - a, along);
    if (bend.sqrMagnitude() < kEpsilon)
        bend = Vector3::ProjectOnPlane(middle.position() - a, along);
    bend = bend.normalized();

    const float cosine =
        std::clamp((upperLength * upperLength + distance * distance - lowerLength * lowerLength) /
                       (2.0f * upperLength * distance),
                   -1.0f, 1.0f);
    const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
    const Vector3 knee = a + along * (upperLength * cosine) + bend * (upperLength * sine);

    Turn(upper, middle.position() - a, knee - a);
    Turn(middle, end.position() - middle.position(), target - middle.position());
}
