/*
 * Checks Easing::Evaluate twice over: a sweep through the eases for exact ends and finite values,
 * then a parameterised table of hand-worked points.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
TEST(EasingTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne)
{
    // The sweep relies on Ease counting up from 0 without gaps and on InOutBounce coming last; an
    // ease placed after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f) << i;
        // Between the ends only a finite result is asked for, because back eases leave the 0..1
        // range.
        for (float t = 0.05f; t < 1.0f; t += 0.05f)
            EXPECT_TRUE(std::isfinite(Easing::Evaluate(ease, t))) << i << " at " << t;
    }
}

struct EaseCase
{
    Ease ease;
    float t;
    float expected;
};

class EaseValueTest : public testing::TestWithParam<EaseCase>
{};

TEST_P(EaseValueTest, KnownShapes)
{
    const EaseCase c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
}

// InBack at 0.5 is 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975, and OutBack is 1 - InBack(1 -
// t).
INSTANTIATE_TEST_SUITE_P(
    Cases, EaseValueTest,
    testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                    EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                    EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                    EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                    EaseCase{Ease::OutSine, 1.0f / 3.0f, 0.5f}, EaseCase{Ease::OutBounce, 1.0f / 2.75f, 1.0f},
                    EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f}));
} // namespace
