/*
 * Checks the small value types for colours, rectangles, boxes, rays and planes, mostly at their
 * borders. The rules differ by type: a Rect leaves out its maximum edges, while Bounds includes
 * all its faces. Rays and planes normalise the vectors they are given, so the distances they
 * report are in world units.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TEST(Color32, ChannelsRoundHalvesToEvenAndClamp)
{
    struct Case
    {
        float channel;
        int expected;
    };
    // Channels are scaled by 255 and halves go to the even neighbour: 0.5 becomes 127.5 and then
    // 128, while 2.5 becomes 2 and 3.5 becomes 4. NaN gives 0.
    const Case cases[] = {
        {0.0f, 0},          {1.0f, 255}, {0.5f, 128}, {2.5f / 255.0f, 2},
        {3.5f / 255.0f, 4}, {-0.2f, 0},  {1.7f, 255}, {NAN, 0},
    };
    for (const Case& c : cases) {
        const Color32 converted(Color(c.channel, 0, 0, c.channel));
        EXPECT_EQ(converted.r, c.expected) << c.channel;
        EXPECT_EQ(converted.a, c.expected) << c.channel;
    }
    const Color back(Color32(255, 0, 51, 255));
    // The way back divides by 255, so 51 becomes 0.2.
    EXPECT_EQ(back, Color(1, 0, 0.2f, 1));
}

TEST(Color, LerpClampsItsFactorAndEqualityToleratesRounding)
{
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), -1.0f), Color::clear());
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f), Color(0.100001f, 0.2f, 0.3f));
    // Alpha defaults to 1, so these two differ in alpha alone.
    EXPECT_NE(Color(0.1f, 0.2f, 0.3f), Color(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST(Rect, ContainsItsMinimumEdgesButNotItsMaximumEdges)
{
    // The arguments are x, y, width and height, which puts the centre at 10 + 15 and 20 + 20.
    const Rect rect(10, 20, 30, 40);
    EXPECT_EQ(rect.center(), Vector2(25, 40));
    EXPECT_EQ(rect.xMax(), 40.0f);
    EXPECT_EQ(rect.yMax(), 60.0f);
    EXPECT_TRUE(rect.Contains({10, 20}));
    EXPECT_TRUE(rect.Contains({39.99f, 59.99f}));
    // Leaving out the maximum edges means that a point on the border of two adjoining rectangles
    // belongs to just one of them.
    EXPECT_FALSE(rect.Contains({40, 30}));
    EXPECT_FALSE(rect.Contains({20, 60}));
    EXPECT_FALSE(rect.Contains({9.99f, 30}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces)
{
    // The second argument is the full size, and extents are half of it.
    const Bounds box(Vector3(0, 0, 0), Vector3(2, 4, 6));
    EXPECT_EQ(box.extents, Vector3(1, 2, 3));
    EXPECT_EQ(box.min(), Vector3(-1, -2, -3));
    EXPECT_TRUE(box.Contains({1, 2, 3}));
    EXPECT_FALSE(box.Contains({1.001f, 0, 0}));
    // This box spans x from 1 to 3 and so touches the first one at x = 1. Moved by 0.01 it no
    // longer does.
    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(box.Intersects(Bounds({2.01f, 0, 0}, {2, 2, 2})));
}

TEST(Bounds, EncapsulateGrowsJustEnough)
{
    Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    box.Encapsulate(Vector3(3, 0, 0));
    // Only the maximum x has moved. The opposite side stays at -1, so the centre shifts.
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3(3, 1, 1));
    box.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(box.max(), Vector3(3, 5.5f, 1));
    // A point already inside must not shrink or move the box.
    box.Encapsulate(Vector3(0, 0, 0));
    EXPECT_EQ(box.max(), Vector3(3, 5.5f, 1));
}

TEST(Ray, DirectionIsNormalised)
{
    const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_EQ(ray.direction(), Vector3::forward());
    // The direction was given with length 5, yet a distance of 2 moves exactly 2 units.
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 0, 2));
    // A zero direction stays zero instead of becoming NaN.
    EXPECT_EQ(Ray(Vector3::zero(), Vector3::zero()).direction(), Vector3::zero());
}

TEST(Plane, RaycastHitsOnlyInFront)
{
    const Plane ground(Vector3(0, 3, 0), Vector3(0, 1, 0));
    // The normal of length 3 is normalised first: the plane lies at y = 1, so the distance is 4 -
    // 1 = 3. Unnormalised it would be 9.
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 4, 5}), 3.0f);
    EXPECT_EQ(ground.ClosestPointOnPlane({5, 4, 5}), Vector3(5, 1, 5));
    const auto down = ground.Raycast(Ray({0, 11, 0}, {0, -1, 0}));
    ASSERT_TRUE(down.has_value());
    // The ray falls from y = 11 to the plane at y = 1.
    EXPECT_FLOAT_EQ(*down, 10.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 11, 0}, {0, 1, 0})).has_value());
    // A ray parallel to the plane never meets it and gives no hit, as does the one above that
    // points away.
    EXPECT_FALSE(ground.Raycast(Ray({0, 11, 0}, {1, 0, 0})).has_value());
}
} // namespace
