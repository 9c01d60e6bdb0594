/*
 * Checks Vector2 and Vector3 arithmetic against values worked out by hand, including zero-length
 * input and limits larger than the way left. The tests share no state; the smoothing ones loop and
 * carry position and velocity from one call to the next. Comparing whole vectors with EXPECT_EQ
 * forgives the small gap that the first test pins down, so where exact results matter the tests
 * compare single floats instead.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
bool Finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(Vector, EqualityIsSquaredDistanceBelow1e10)
{
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f));
    EXPECT_EQ(Vector2(1, 2), Vector2(1.000009f, 2));
    EXPECT_NE(Vector2(1, 2), Vector2(1.00002f, 2));
}

TEST(Vector, NormalizedIsZeroAtLength1e5OrLess)
{
    // The squared length is compared as a float because vector equality would also accept a tiny
    // leftover vector as zero.
    EXPECT_EQ(Vector3(0.9e-5f, 0, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector3(0, 0, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector3(1.1e-5f, 0, 0).normalized(), Vector3::right());
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Vector2(0, 0.9e-5f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector2(0, 1.1e-5f).normalized(), Vector2::up());
}

TEST(Vector, Vector2ConvertsToAndFromVector3ThroughZ)
{
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    const Vector3 lifted(Vector2(4, 5));
    EXPECT_EQ(lifted, Vector3(4, 5, 0));
}

TEST(Vector, MoveTowardsNeverPassesTheTarget)
{
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    // Start and target coincide, so there is no direction to normalise; the result must still be
    // the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one(), Vector3::one(), 3), Vector3::one());
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 4), Vector2(0, 4));
}

TEST(Vector, SmoothDampConvergesWithoutOvershoot)
{
    const Vector3 target(3, -4, 12);
    // The steps run from a small fraction of the 0.3 smoothing time to ten times it, where a plain
    // integration step would be most likely to overshoot.
    for (const float dt : {0.02f, 0.5f, 3.0f}) {
        Vector3 position(0, 0, 0);
        Vector3 velocity;
        float previousDistance = Vector3::Distance(position, target);
        for (int i = 0; i < 2000; ++i) {
            // The velocity is passed back in on each step, so it must live outside the loop body
            // and belong to this one motion.
            position = Vector3::SmoothDamp(position, target, velocity, 0.3f, dt);
            const float distance = Vector3::Distance(position, target);
            ASSERT_LE(distance, previousDistance + 1e-6f) << "dt " << dt << " step " << i;
            // Stays on the segment: no overshoot past the target.
            ASSERT_GE(Vector3::Dot(target - position, target), -1e-4f) << "dt " << dt << " step " << i;
            previousDistance = distance;
        }
        EXPECT_NEAR(previousDistance, 0.0f, 1e-3f) << dt;
    }
}

TEST(Vector, SmoothDampMaxSpeedLimitsDistancePerStep)
{
    Vector3 position;
    Vector3 velocity;
    for (int i = 0; i < 100; ++i) {
        const Vector3 next = Vector3::SmoothDamp(position, Vector3(100, 100, 0), velocity, 0.1f, 0.02f, 2.0f);
        // At speed 2 a step of 0.02 covers at most 0.04; the factor 1.01 leaves one percent for
        // rounding.
        EXPECT_LE(Vector3::Distance(position, next), 2.0f * 0.02f * 1.01f) << i;
        position = next;
    }
}

TEST(Vector, SmoothDamp2DMatches3DInThePlane)
{
    Vector2 position2;
    Vector2 velocity2;
    Vector3 position3;
    Vector3 velocity3;
    for (int i = 0; i < 20; ++i) {
        position2 = Vector2::SmoothDamp(position2, Vector2(5, -2), velocity2, 0.2f, 0.05f);
        position3 = Vector3::SmoothDamp(position3, Vector3(5, -2, 0), velocity3, 0.2f, 0.05f);
    }
    // These are exact float comparisons, so both versions must round alike through all 20 steps.
    EXPECT_EQ(position2.x, position3.x);
    EXPECT_EQ(position2.y, position3.y);
    EXPECT_EQ(velocity2.x, velocity3.x);
}

TEST(Vector, AnglesAreDegreesAndSignedByTheAxis)
{
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f);
    // A zero vector has no direction; the angle is defined as 0 rather than NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
}

TEST(Vector, ProjectionsHandleZeroNormal)
{
    const Vector3 v(2, 3, 4);
    // The normal need not have unit length: 15 / 25 * (0, 5, 0) gives (0, 3, 0).
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 5, 0)), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0, 5, 0)), Vector3(2, 0, 4));
    // With a zero normal the projection is zero and the plane part is the whole vector, so the two
    // still add up to v.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector, ClampMagnitudeKeepsDirection)
{
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 4), 1), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0.3f, 0.4f), 1), Vector3(0, 0.3f, 0.4f));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(30, 40), 5), Vector2(3, 4));
}

TEST(Vector, SlerpTurnsDirectionAndLerpsLength)
{
    // Lengths 2 and 4 blend to 3 while the right angle between them is halved to 45 degrees.
    const Vector3 half = Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f);
    EXPECT_NEAR(half.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::right()), 45.0f, 1e-3f);
    // A factor above 1 is clamped, so the result ends on the target.
    EXPECT_EQ(Vector3::Slerp(Vector3::right(), Vector3::forward(), 2.0f), Vector3::forward());
    // Opposite and zero vectors have no unique way but must give a finite answer.
    const Vector3 opposite = Vector3::Slerp(Vector3::up(), Vector3::down(), 0.5f);
    EXPECT_TRUE(Finite(opposite));
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(opposite, Vector3::up()), 90.0f, 1e-3f);
    EXPECT_EQ(Vector3::Slerp(Vector3::zero(), Vector3(0, 2, 0), 0.5f), Vector3(0, 1, 0));
}

TEST(Vector, RotateTowardsLimitsTurnAndLengthChange)
{
    // The turn limit is in radians while Angle reports degrees: PI / 6 is 30. The length may
    // change by 1, from 1 towards 6, which gives 2.
    const Vector3 turned = Vector3::RotateTowards(Vector3::forward(), Vector3(6, 0, 0), Mathf::PI / 6, 1);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward()), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.magnitude(), 2.0f, 1e-5f);
    // Both limits exceed what is left, so the result lands on the target instead of turning past
    // it.
    EXPECT_EQ(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 10, 10), Vector3::right());
}

TEST(Vector, MinMaxAreComponentWise)
{
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, -2), Vector3(3, 0, -1)), Vector3(1, 0, -2));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, -2), Vector3(3, 0, -1)), Vector3(3, 5, -1));
}
} // namespace
