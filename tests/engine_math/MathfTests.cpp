/*
 * Checks the scalar maths helpers at the points where simple formulas go wrong: reversed or empty
 * ranges, halves, NaN, values beyond the int range, and long time steps. Most tests run a table of
 * inputs and print the failing input with the message. The SmoothDamp tests instead call the
 * function repeatedly, because its velocity argument carries state from one call to the next.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {
TEST(Mathf, ClampTestsMinimumFirstSoMinAboveMaxIsDefined)
{
    struct Case
    {
        float value, min, max, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5},
        {-1, 0, 10, 0},
        {11, 0, 10, 10},
        // min > max: below min gives min, everything else gives max.
        {5, 10, 0, 10},
        {-5, 10, 0, 10},
        {20, 10, 0, 0},
        {10, 10, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Clamp(c.value, c.min, c.max), c.expected)
            << c.value << " in " << c.min << ".." << c.max;
        // The same table drives the int overload. Its values are all whole numbers, so the casts
        // lose nothing.
        EXPECT_EQ(Mathf::Clamp(static_cast<int>(c.value), static_cast<int>(c.min), static_cast<int>(c.max)),
                  static_cast<int>(c.expected));
    }
}

TEST(Mathf, RoundToIntHalvesToEvenAndSaturates)
{
    struct Case
    {
        float value;
        int expected;
    };
    // Halves go to the even neighbour: 0.5 gives 0, but 1.5 gives 2. The value 0.49999997 catches
    // rounding done by adding 0.5 and flooring, since that float sum rounds up to 1. NaN gives 0,
    // and values too large for an int stop at its limits, where a plain cast would be undefined.
    const Case cases[] = {
        {0.5f, 0},           {1.5f, 2},
        {2.5f, 2},           {-0.5f, 0},
        {-1.5f, -2},         {-2.5f, -2},
        {0.49999997f, 0},    {127.5f, 128},
        {2.6f, 3},           {NAN, 0},
        {1e20f, INT_MAX},    {-1e20f, INT_MIN},
        {INFINITY, INT_MAX}, {-INFINITY, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
}

TEST(Mathf, TruncateToIntCutsTowardZeroAndSaturates)
{
    struct Case
    {
        float value;
        int expected;
    };
    const Case cases[] = {
        {2.9f, 2}, {-2.9f, -2}, {0.99f, 0}, {-0.99f, 0}, {NAN, 0}, {3e9f, INT_MAX}, {-3e9f, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::TruncateToInt(c.value), c.expected) << c.value;
    // Floor differs from truncation below zero: -2.1 becomes -3, not -2.
    EXPECT_EQ(Mathf::FloorToInt(-2.1f), -3);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    EXPECT_EQ(Mathf::FloorToInt(NAN), 0);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude)
{
    struct Case
    {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the operands: a gap of 0.5 is accepted at a million, while 0.00001
    // is refused at 1. Near zero it shrinks to almost nothing, so even 1e-40 counts as different.
    const Case cases[] = {
        {1.0f, 1.0f, true},         {1.0f, 1.0000001f, true}, {1.0f, 1.00001f, false},
        {0.0f, 1e-45f, true},       {0.0f, 1e-40f, false},    {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false}, {-1.0f, 1.0f, false},     {0.0f, -0.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(Mathf, LerpClampsItsFactorAndInverseLerpOfEmptyRangeIsZero)
{
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2.0f);
    // Unclamped, the factor runs past the end: 2 + 2 * 1.5 = 5.
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
    // An empty range would divide zero by zero, so the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
}

TEST(Mathf, MoveTowardsStopsOnTarget)
{
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    // A full step would reach 12, so the result stops at the target.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot)
{
    // The longest step is ten times the smoothing time of 0.3, where a careless integration would
    // overshoot or swing back.
    for (const float dt : {0.02f, 0.5f, 3.0f}) {
        float value = 0.0f;
        // Passed to each call and updated by it, so it must live outside the loop.
        float velocity = 0.0f;
        float previous = value;
        for (int i = 0; i < 2000; ++i) {
            value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, dt);
            ASSERT_LE(value, 10.0f) << "dt " << dt << " step " << i;
            ASSERT_GE(value, previous) << "dt " << dt << " step " << i;
            previous = value;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f) << dt;
    }
}

TEST(Mathf, SmoothDampMaxSpeedLimitsTheStep)
{
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 50; ++i) {
        const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 0.02f, 2.0f);
        // The speed limit of 2 over 0.02 seconds allows 0.04 per step, plus a little for float
        // rounding.
        EXPECT_LE(next - value, 2.0f * 0.02f + 1e-5f);
        value = next;
    }
    // Standing still would also satisfy the limit, so some progress is required.
    EXPECT_GT(value, 0.0f);
}

TEST(Mathf, DeltaAngleTakesTheShortWay)
{
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    // Both ways round are equally long at half a turn, and the positive one is chosen.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330.0f);
}
} // namespace
