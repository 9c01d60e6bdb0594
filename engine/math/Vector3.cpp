/*
 * Works out vector lengths, blends, limited steps, angles and projections in single precision.
 * Slerp and RotateTowards share one scheme: split each vector into a unit direction and a length,
 * turn the direction through TurnDirection, then scale it back, falling back to straight-line
 * movement when a direction is missing. Angle works in degrees, so callers that take radians
 * convert first. SmoothDamp alone writes to an argument: the velocity its caller must keep and
 * pass back on the next call.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Turns unit vector `from` toward unit vector `to` by `fraction` of the angle between them.
Vector3 TurnDirection(const Vector3& from, const Vector3& to, float fraction)
{
    const float angle = Vector3::Angle(from, to);
    Vector3 axis = Vector3::Cross(from, to);
    // For unit vectors the cross product's length is the sine of the angle, so this catches angles
    // within about 1e-5 radians of 0 or 180 degrees, where the axis is mostly rounding error. The
    // sign of the dot product tells the two cases apart.
    if (axis.sqrMagnitude() < 1e-10f) {
        if (Vector3::Dot(from, to) > 0.0f)
            return to;
        // Opposite directions: any perpendicular axis is a shortest way.
        axis = Vector3::Cross(from, Vector3::up());
        // Still tiny means `from` is itself vertical, and then right is certain to be
        // perpendicular enough.
        if (axis.sqrMagnitude() < 1e-10f)
            axis = Vector3::Cross(from, Vector3::right());
    }
    return Quaternion::AngleAxis(angle * fraction, axis) * from;
}
} // namespace

bool Vector3::operator==(const Vector3& o) const
{
    // A tolerance makes equality non-transitive: of points at x = 0, 0.8e-5 and 1.6e-5, each
    // equals its neighbour but the ends differ.
    return (*this - o).sqrMagnitude() < 1e-10f;
}

float Vector3::magnitude() const
{
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const
{
    const float length = magnitude();
    if (length > 1e-5f)
        return *this / length;
    return zero();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Testing for zero distance first keeps the division below valid. A negative maxDistanceDelta
    // skips the arrival test and moves away from the target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float deltaTime, float maxSpeed)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: at x = 1 it gives 1 / 2.715 = 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // With the default infinite maxSpeed this is infinite too, so the clamp below does nothing.
    const float maxChange = maxSpeed * smoothTime;
    Vector3 change = current - target;
    if (change.sqrMagnitude() > maxChange * maxChange)
        change = change / change.magnitude() * maxChange;
    const Vector3 limitedTarget = current - change;

    // Both the new velocity and the output need this term, so it must be taken from the old
    // velocity before that is overwritten.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = limitedTarget + (change + temp) * exp;

    // A positive dot product means the output lies beyond the target as seen from the current
    // position.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = zero();
    }
    return output;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t)
{
    t = Mathf::Clamp01(t);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    const Vector3 directionA = a.normalized();
    const Vector3 directionB = b.normalized();
    if (directionA == zero() || directionB == zero())
        return Lerp(a, b, t);
    return TurnDirection(directionA, directionB, t) * Mathf::Lerp(lengthA, lengthB, t);
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta)
{
    const Vector3 from = current.normalized();
    const Vector3 to = target.normalized();
    if (from == zero() || to == zero())
        return MoveTowards(current, target, maxMagnitudeDelta);
    const float radians = Angle(from, to) * Mathf::Deg2Rad;
    // For a quarter turn (1.571 radians) and a limit of 0.5 the fraction is 0.318. Directions that
    // already agree take 1, which avoids dividing by zero.
    const float fraction = radians > 0.0f ? Mathf::Clamp01(maxRadiansDelta / radians) : 1.0f;
    const float length = Mathf::MoveTowards(current.magnitude(), target.magnitude(), maxMagnitudeDelta);
    return TurnDirection(from, to, fraction) * length;
}

float Vector3::Angle(const Vector3& from, const Vector3& to)
{
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the ratio slightly past 1 or -1, where acos returns NaN; hence the clamp.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal)
{
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < Mathf::Epsilon)
        return zero();
    // Dividing by the squared length lets the normal have any length: (3, 4, 0) on (0, 2, 0) gives
    // 8 / 4 = 2, so (0, 4, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal)
{
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal)
{
    // Holds only for a unit normal: (1, -1, 0) off (0, 1, 0) becomes (1, 1, 0).
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength)
{
    if (vector.sqrMagnitude() > maxLength * maxLength)
        return vector / vector.magnitude() * maxLength;
    return vector;
}

std::string Vector3::ToString() const
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", x, y, z);
    return buffer;
}
