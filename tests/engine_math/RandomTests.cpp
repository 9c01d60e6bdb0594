/*
 * Checks the static Random functions with two kinds of source: the seeded generator, for
 * repeatability and spread, and a scripted list of draws, for exact results at the ends of a
 * range. The fixture seeds with 42 before each test and undoes source and seed afterwards, because
 * Random keeps both as shared state. Float and shape functions take scripted draws as fractions
 * from 0 to 1, while integer ranges take them as the result itself. The last test uses a seeded
 * source directly, without that shared state.
 */
#include "engine/math/Random.h"
#include "engine/math/ScriptedRandomSource.h"
#include "engine/math/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace {
class RandomTest : public ::testing::Test
{
protected:
    void SetUp() override { Random::InitState(42); }
    // Without this a scripted source would stay installed and feed whatever test runs next.
    void TearDown() override
    {
        Random::ResetSource();
        Random::InitState(0);
    }

    // Installs the draws as the current source and returns it, so that a test can ask how many are
    // left.
    std::shared_ptr<ScriptedRandomSource> Script(std::vector<double> draws)
    {
        auto source = std::make_shared<ScriptedRandomSource>(std::move(draws));
        Random::SetSource(source);
        return source;
    }
};

TEST_F(RandomTest, SeedFortyTwoGivesThePinnedSequence)
{
    // Pinned so that a change of platform, compiler or algorithm is caught.
    const std::vector<int> expectedInts = {114, 688, 135, 270, 233, 222};
    const std::vector<float> expectedValues = {0.684602022f, 0.52260381f, 0.830647528f, 0.681839108f};
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i)
        ints.push_back(Random::Range(0, 1000));
    // These values continue the same sequence after the six integers, so the order of the two
    // loops is part of what is pinned.
    std::vector<float> values;
    for (int i = 0; i < 4; ++i)
        values.push_back(Random::value());
    EXPECT_EQ(ints, expectedInts);
    EXPECT_EQ(values, expectedValues);
}

TEST_F(RandomTest, SameSeedGivesTheSameSequence)
{
    std::vector<float> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(-5.0f, 5.0f) + static_cast<float>(Random::Range(0, 7)));
    Random::InitState(42);
    std::vector<float> second;
    for (int i = 0; i < 50; ++i)
        second.push_back(Random::Range(-5.0f, 5.0f) + static_cast<float>(Random::Range(0, 7)));
    EXPECT_EQ(first, second);
    Random::InitState(43);
    const int otherSeed = Random::Range(0, 1 << 30);
    Random::InitState(42);
    // Compares the first draw of each seed over a range of about a billion, where a chance match
    // is very unlikely.
    EXPECT_NE(otherSeed, Random::Range(0, 1 << 30));
}

TEST_F(RandomTest, IntRangeExcludesItsUpperEndAndReachesEveryOtherValue)
{
    std::set<int> seen;
    // With five possible values, 500 draws make it practically certain that each one turns up.
    for (int i = 0; i < 500; ++i) {
        const int drawn = Random::Range(-2, 3);
        ASSERT_GE(drawn, -2);
        ASSERT_LT(drawn, 3);
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // The widest range has no overflow.
    for (int i = 0; i < 100; ++i)
        Random::Range(INT_MIN, INT_MAX);
}

TEST_F(RandomTest, EmptyIntRangeGivesMinAndTakesNoDraw)
{
    const auto source = Script({3});
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, -3), 5);
    // The scripted 3 is still there, so an empty or reversed range does not shift the draws that
    // follow it.
    EXPECT_EQ(source->remaining(), 1u);
}

TEST_F(RandomTest, ScriptedDrawsReachBothEndsOfEachRange)
{
    // The ends are compared exactly: a fraction of 1 must give 0.7 itself, not a neighbouring
    // float left by rounding in the interpolation.
    Script({0, 9, 0.0, 1.0, 0.25, 1.0, 0.0});
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(2.5f, 7.5f), 2.5f);
    EXPECT_EQ(Random::Range(2.5f, 7.5f), 7.5f);
    EXPECT_EQ(Random::value(), 0.25f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random::Range(-3.3f, -1.1f), -3.3f);
}

TEST_F(RandomTest, ScriptedDrawsOutsideTheRangeAreClampedAndAnEmptyScriptGivesTheLowEnd)
{
    // In order: 42 is cut to 9, the last value below the excluded 10; -7 rises to 0; 2.9 truncates
    // to 2; and NaN gives the low end, 3. As fractions, 1.5 becomes 1, while -0.5 and NaN become
    // 0.
    const auto source = Script({42, -7, 2.9, NAN, 1.5, -0.5, NAN});
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::Range(0, 10), 2);
    EXPECT_EQ(Random::Range(3, 10), 3);
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(source->remaining(), 0u);
    // The script is used up by now, and further draws fall back to the low end.
    EXPECT_EQ(Random::Range(4, 8), 4);
    EXPECT_EQ(Random::Range(1.0f, 2.0f), 1.0f);
}

TEST_F(RandomTest, ResetSourceReturnsToTheSeededGenerator)
{
    Script({0.5});
    EXPECT_EQ(Random::value(), 0.5f);
    Random::ResetSource();
    // 114 is the first number of seed 42, so the scripted draw did not advance the seeded
    // generator.
    EXPECT_EQ(Random::Range(0, 1000), 114);
}

TEST_F(RandomTest, FloatRangeWithReversedEndsStaysBetweenThem)
{
    for (int i = 0; i < 200; ++i) {
        const float drawn = Random::Range(3.0f, -1.0f);
        ASSERT_GE(drawn, -1.0f);
        ASSERT_LE(drawn, 3.0f);
    }
    // With reversed ends a fraction of 0 still means the first argument and 1 the second.
    Script({0.0, 1.0});
    EXPECT_EQ(Random::Range(3.0f, -1.0f), 3.0f);
    EXPECT_EQ(Random::Range(3.0f, -1.0f), -1.0f);
}

TEST_F(RandomTest, GeometricDrawsStayInsideTheirShapes)
{
    Vector3 sum;
    for (int i = 0; i < 2000; ++i) {
        // The limits allow a little over 1 because the length itself is rounded.
        const Vector3 inside = Random::insideUnitSphere();
        ASSERT_LE(inside.magnitude(), 1.0f + 1e-6f);
        sum += inside;
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Spread around the centre, not bunched to one side.
    EXPECT_LT((sum / 2000.0f).magnitude(), 0.1f);
    // A scripted source drives the shapes too, with a fixed number of draws each.
    const auto source = Script({1.0, 0.0, 1.0, 0.5, 0.5, 0.5});
    EXPECT_EQ(Random::insideUnitSphere(), Vector3(0, 0, 1));
    EXPECT_EQ(Random::onUnitSphere(), Vector3(-1, 0, 0));
    // The two calls together took five of the six draws. Using more or fewer would shift the later
    // results of every scripted test.
    EXPECT_EQ(source->remaining(), 1u);
}

TEST(SeededRandomSource, ValuesStayInZeroToOneAndSpreadOverIt)
{
    SeededRandomSource source(7);
    // Both start at the opposite end, so that the first draw replaces them.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float v = source.NextValue();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // With 100000 draws, some should fall within a ten-thousandth of each end. The fixed seed
    // makes the outcome repeatable.
    EXPECT_LT(low, 1e-4f);
    EXPECT_GT(high, 1.0f - 1e-4f);
    EXPECT_EQ(source.NextInt(4, 4), 4);
}
} // namespace
