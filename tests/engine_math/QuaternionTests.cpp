/*
 * Checks rotations mainly by turning known vectors and comparing where they land, which fixes the
 * axis conventions as well as the arithmetic. The tests cover building rotations from angles, axes
 * and directions, blending and stepping between them, and reading angles back. Special attention
 * goes to inputs with no unique answer, such as zero or parallel vectors and straight up or down
 * pitch, which must still give a finite, defined rotation. A quaternion and its negation are the
 * same turn, so the blending tests use both signs.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Catches NaN and infinity in any component, which zero-length or parallel inputs can produce
// through division by zero.
bool Finite(const Quaternion& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(Quaternion, EulerAppliesZThenXThenY)
{
    struct Case
    {
        Vector3 euler;
        Vector3 axis;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()}, // positive X pitches forward down
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // X before Y: up pitches onto forward, then yaws onto right.
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
        // Z before X: right rolls onto up, then pitches onto forward.
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Quaternion::Euler(c.euler) * c.axis, c.expected) << c.euler.ToString();

    // The rightmost factor acts first, so this product rolls around Z, then pitches around X, then
    // yaws around Y.
    const Quaternion composed =
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(25, 0, 0) * Quaternion::Euler(0, 0, 70);
    EXPECT_EQ(Quaternion::Euler(25, 40, 70), composed);
}

TEST(Quaternion, RightAxisIsCrossOfUpAndForward)
{
    for (const Quaternion q : {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-70, 200, 5),
                               Quaternion::LookRotation(Vector3(1, 2, 3))}) {
        // The operand order fixes the handedness: swapping up and forward would give left instead
        // of right.
        EXPECT_EQ(q * Vector3::right(), Vector3::Cross(q * Vector3::up(), q * Vector3::forward()));
    }
}

TEST(Quaternion, LookRotationFacesForwardAndKeepsUpward)
{
    const Vector3 direction = Vector3(1, -1, 2).normalized();
    const Quaternion q = Quaternion::LookRotation(direction);
    EXPECT_EQ(q * Vector3::forward(), direction);
    // Right is perpendicular to the world's up, so the result has no roll.
    EXPECT_EQ(q * Vector3::right(), Vector3::Cross(Vector3::up(), direction).normalized());
    // An upside-down result could also face the right way, so up must keep pointing upwards.
    EXPECT_GT((q * Vector3::up()).y, 0.0f);
}

TEST(Quaternion, LookRotationIsSafeForZeroAndParallelVectors)
{
    struct Case
    {
        Vector3 forward;
        Vector3 up;
    };
    // When forward and up are parallel, or one is zero, their cross product gives no right axis,
    // and the function has to find another one.
    const Case cases[] = {
        {Vector3::up(), Vector3::up()},        {Vector3::down(), Vector3::up()},
        {Vector3(0, 1e-7f, 0), Vector3::up()}, {Vector3::forward(), Vector3::zero()},
        {Vector3(0, 5, 0), Vector3(0, -2, 0)},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ASSERT_TRUE(Finite(q)) << c.forward.ToString();
        // If the direction is too short to normalise there is nothing to face, and forward must
        // stay where it is.
        EXPECT_EQ(q * Vector3::forward(),
                  c.forward.normalized() == Vector3::zero() ? Vector3::forward() : c.forward.normalized());
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, FromToRotationIsSafeForZeroAndParallelVectors)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
    };
    // Opposite vectors are the hard cases: their cross product is zero and infinitely many half
    // turns fit. The check below therefore asks only that from lands on to, not which axis was
    // used.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()},
        {Vector3::forward(), Vector3::forward() * 3},
        {Vector3::forward(), Vector3::back()},
        {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3::down()},
        {Vector3(1, 2, 3), Vector3(-1, -2, -3)},
        // A tiny angle must still turn, not snap to identity.
        {Vector3::forward(), Vector3(0, 0.0005f, 1)},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        ASSERT_TRUE(Finite(q)) << c.from.ToString() << " -> " << c.to.ToString();
        // Only directions matter, so both sides are normalised. That is how forward and three
        // times forward count as equal.
        EXPECT_EQ(q * c.from.normalized(), c.to.normalized())
            << c.from.ToString() << " -> " << c.to.ToString();
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, LerpClampsFactorAndTakesTheShortWay)
{
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 80, 0);
    EXPECT_EQ(Quaternion::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Lerp(a, b, -1.0f), a);
    // Negating all four components gives the same rotation but a negative dot product with a.
    // Without a sign correction the blend would go the long way round.
    const Quaternion negatedB(-b.x, -b.y, -b.z, -b.w);
    const Quaternion half = Quaternion::Lerp(a, negatedB, 0.5f);
    // Halfway between 10 and 80 degrees is 45.
    EXPECT_EQ(half, Quaternion::Euler(0, 45, 0));
    // Blending components linearly shortens the quaternion, so Lerp has to bring it back to unit
    // length.
    EXPECT_NEAR(Quaternion::Dot(half, half), 1.0f, 1e-6f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 5.0f), b);
}

TEST(Quaternion, SlerpUnclampedTurnsPastTheTargetTheShortWay)
{
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 40, 0);
    // The turn from a to b is 30 degrees, so factor 2 gives 10 + 60 = 70 and factor -1 gives 10 -
    // 30 = -20.
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 70, 0));
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, -1.0f), Quaternion::Euler(0, -20, 0));
    const Quaternion negatedB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, negatedB, 0.5f), Quaternion::Euler(0, 25, 0));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenDegrees)
{
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
    // The limit of 120 degrees exceeds the 90 that remain, so the step ends on the target without
    // passing it.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 120.0f), to);
}

TEST(Quaternion, EulerAnglesRoundTrip)
{
    struct Case
    {
        Vector3 euler;
        Vector3 expected; // the angles read back: pitch in [-90, 90], all wrapped to [0, 360)
    };
    // Many angle triples describe the same rotation, so the expected column holds the one chosen
    // form. At the pole, {90, 30, 20} comes back with yaw 30 - 20 = 10 and no roll. A negative
    // pitch wraps, so -30 reads as 330.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{10, 350, 180}, {10, 350, 180}},
        {{89.5f, 10, 30}, {89.5f, 10, 30}},
        {{-89.9f, 200, 15}, {270.1f, 200, 15}},
        {{0, 360, 0}, {0, 0, 0}},
        {{-0.0001f, 0, 0}, {359.9999f, 0, 0}},
        // Straight down: yaw and roll are the same turn and come back as yaw.
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 0}, {270, 30, 0}},
        // Pitch past the pole reads back as the equivalent pitch below it.
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 back = q.eulerAngles();
        // Compares around the circle, so that 359.9999 and 0 count as close.
        EXPECT_NEAR(Mathf::DeltaAngle(back.x, c.expected.x), 0.0f, 2e-3f) << c.euler.ToString();
        EXPECT_NEAR(Mathf::DeltaAngle(back.y, c.expected.y), 0.0f, 2e-3f) << c.euler.ToString();
        EXPECT_NEAR(Mathf::DeltaAngle(back.z, c.expected.z), 0.0f, 2e-3f) << c.euler.ToString();
        // The comparison above would accept 360 or a small negative angle just as well, so the
        // range is checked separately.
        for (const float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        // Whatever form the angles take, they must rebuild the same rotation.
        EXPECT_EQ(Quaternion::Euler(back), q) << c.euler.ToString();
    }
}

TEST(Quaternion, InverseUndoesTheRotation)
{
    const Quaternion q = Quaternion::Euler(20, -70, 35);
    EXPECT_EQ(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
}

TEST(Quaternion, AngleAxisOfZeroAxisIsIdentity)
{
    // A zero axis names no direction to turn around, so the angle is ignored.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
    // The axis has length 2 and must be normalised, or the result would not be a pure quarter
    // turn.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3(0, 2, 0)) * Vector3::forward(), Vector3::right());
}
} // namespace
