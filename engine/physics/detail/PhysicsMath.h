#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include <cmath>

// Conversions between the engine's math types and Bullet's, and the checks that keep what goes into
// Bullet finite.
namespace PhysicsDetail {

inline btVector3 ToBt(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBt(const Quaternion& q)
{
    return {q.x, q.y, q.z, q.w};
}

inline Vector3 FromBt(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBt(const btQuaternion& q)
{
    return {q.x(), q.y(), q.z(), q.w()};
}

inline bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool IsFinite(const Quaternion& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Drags, frictions and bounciness from content: a negative or NaN value counts as none.
inline float NonNegativeOrZero(float value)
{
    return value > 0.0f ? value : 0.0f;
}

} // namespace PhysicsDetail
