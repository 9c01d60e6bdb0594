/*
 * Builds, blends and reads back rotations, leaving products, inverses and spherical blends to GLM
 * and handling degenerate input here. Angles cross the interface in degrees and are radians only
 * inside the calculations. LookRotation falls back on FromToRotation, which in turn uses AngleAxis
 * for a half turn, and eulerAngles undoes the order in which Euler composes its three turns.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {
glm::quat ToGlm(const Quaternion& q)
{
    return glm::quat(q.w, q.x, q.y, q.z);
}

Quaternion FromGlm(const glm::quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

glm::vec3 ToGlm(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

Vector3 FromGlm(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}
} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    const glm::quat qx = glm::angleAxis(xDegrees * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(yDegrees * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(zDegrees * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
    return FromGlm(qy * qx * qz);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis)
{
    const Vector3 n = axis.normalized();
    // A vector too short to have a direction normalises to exactly zero, so this test needs no
    // tolerance.
    if (n.sqrMagnitude() == 0.0f)
        return identity();
    return FromGlm(glm::angleAxis(degrees * Mathf::Deg2Rad, ToGlm(n)));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up)
{
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero())
        return identity();
    const Vector3 right = Vector3::Cross(up, f).normalized();
    if (right == Vector3::zero()) {
        // Forward is parallel to up (or up is zero): turn from +Z onto forward instead.
        return FromToRotation(Vector3::forward(), f);
    }
    const Vector3 u = Vector3::Cross(f, right);
    // The columns are where X, Y and Z end up. Taking u as Cross(f, right) keeps the basis
    // right-handed, which quat_cast needs to yield a rotation.
    const glm::mat3 basis(ToGlm(right), ToGlm(u), ToGlm(f));
    return FromGlm(glm::normalize(glm::quat_cast(basis)));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero())
        return identity();
    const float d = Vector3::Dot(a, b);
    // Opposite vectors have a vanishing cross product and 1 + d near zero, so the half-way form
    // has nothing to normalise. Any axis perpendicular to a serves for the half turn; Y replaces X
    // when a itself lies along X.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    // Half-way form: stays exact for tiny angles, where an acos of the dot would round to zero.
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and 1 + d is 1 + cos of the angle, which stand in the ratio
    // of the half angle's sine and cosine. A quarter turn from X to Y gives (0, 0, 1, 1),
    // normalised to about (0, 0, 0.707, 0.707).
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q)
{
    return FromGlm(glm::inverse(ToGlm(q)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation, so b is negated when it lies in the other half; otherwise
    // the blend would take the long way round.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const Quaternion q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                       a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t};
    return q.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Mathf::Clamp01(t)));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // Angle gives 0 for nearly equal rotations too, so this both avoids a division by zero and
    // lands exactly on the target.
    if (angle == 0.0f)
        return to;
    // With 90 degrees to go and a limit of 30 the factor is 1/3. A negative limit is clamped to 0
    // by Slerp and leaves the rotation at from.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    // The cap keeps rounding from pushing the dot above 1, where acos gives NaN.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // acos yields half the rotation angle, hence the doubling. Rotations less than about 0.16
    // degrees apart count as equal.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const
{
    // Inverse of Y * X * Z.
    const Vector3 f = *this * Vector3::forward();
    const Vector3 u = *this * Vector3::up();
    const Vector3 r = *this * Vector3::right();
    const float horizontal = std::sqrt(f.x * f.x + f.z * f.z);
    // atan2 keeps the pitch precise near the poles, where asin of f.y is not.
    const float pitch = std::atan2(-f.y, horizontal);
    float yaw;
    float roll;
    if (horizontal > 1e-4f) {
        yaw = std::atan2(f.x, f.z);
        // Yaw does not change heights, so r.y and u.y are the sine and cosine of the roll, both
        // scaled by the cosine of the pitch, which cancels in atan2.
        roll = std::atan2(r.y, u.y);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
        yaw = std::atan2(-r.z, r.x);
        roll = 0.0f;
    }
    auto wrap = [](float radians) {
        const float degrees = Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f);
        // Should rounding bring a tiny negative angle out as a full 360, it becomes 0.
        return degrees >= 360.0f ? 0.0f : degrees;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quaternion Quaternion::normalized() const
{
    const float length = std::sqrt(Dot(*this, *this));
    // An all-zero quaternion holds no rotation, and dividing it by its length would give NaN.
    if (length < 1e-12f)
        return identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::operator*(const Quaternion& o) const
{
    return FromGlm(ToGlm(*this) * ToGlm(o));
}

Vector3 Quaternion::operator*(const Vector3& v) const
{
    return FromGlm(ToGlm(*this) * ToGlm(v));
}

bool Quaternion::operator==(const Quaternion& o) const
{
    // The absolute value makes q and -q equal. The dot is not divided by the lengths, so the test
    // is meant for unit quaternions; an all-zero one does not even equal itself.
    return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f;
}
