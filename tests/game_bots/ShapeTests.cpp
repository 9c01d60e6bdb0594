/*
 * Checks the polygon test and the random point picker built around it. The static test is tried on
 * plain corner lists, then serves as the judge of points that a placed, turned and scaled object
 * draws. Polygons without area must end in a logged error and the zero vector.
 */
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/bots/Shape.h"
#include "tests/support/GameFixture.h"

#include <vector>

namespace {
class ShapeTest : public GameFixture
{};

// An L: the square (0..4, 0..4) without its notch (2..4, 2..4).
const std::vector<Vector3> kNotched{{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {2, 0, 2}, {2, 0, 4}, {0, 0, 4}};
const std::vector<Vector3> kSquare{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};

TEST_F(ShapeTest, PointInPolygonFollowsTheEvenOddRuleInTheHorizontalPlane)
{
    struct Case
    {
        const char* name;
        std::vector<Vector3> polygon;
        Vector3 point;
        bool inside;
    };
    // The height of the point plays no part, hence y = 7 at the square's centre. (3, 0, 3) lies
    // within the L's bounding square but in its notch, so a mere bounds check would fail. Lists of
    // fewer than three corners, and corners on one line, contain nothing.
    const Case cases[] = {
        {"square centre, any height", kSquare, {0, 7, 0.5f}, true},
        {"beside the square", kSquare, {1.5f, 0, 0}, false},
        {"in the L's foot", kNotched, {3, 0, 1}, true},
        {"in the L's upright", kNotched, {1, 0, 3}, true},
        {"in the L's notch", kNotched, {3, 0, 3}, false},
        {"no corners", {}, {0, 0, 0}, false},
        {"one corner, on it", {{0, 0, 0}}, {0, 0, 0}, false},
        {"two corners, between them", {{-1, 0, 0}, {1, 0, 0}}, {0, 0, 0}, false},
        {"a flat polygon", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {2, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shape::IsPointInPolygon(c.polygon, c.point), c.inside);
    }
}

TEST_F(ShapeTest, RandomPointsLieInsideTheConcavePolygonPlacedByItsObject)
{
    GameObject& object = GameObject::Create("Area");
    object.transform().SetPosition({10, 2, -5});
    object.transform().SetEulerAngles({0, 90, 0});
    object.transform().SetLocalScale({2, 1, 2});
    auto& shape = object.AddComponent<Shape>();
    shape._points = kNotched;
    for (Vector3& corner : shape._points)
        corner.y = 0.5f;
    // The notch takes 4 of the 16 square units of the bounding square, so a picker that ignored it
    // would miss about one time in four and 300 draws would show it.
    for (int i = 0; i < 300; ++i) {
        const Vector3 world = shape.GetRandomPointInside();
        // Undoing the position, turn and scale brings the point back to the space of the corners,
        // where it can be tested against the unplaced L.
        const Vector3 local = object.transform().InverseTransformPoint(world);
        EXPECT_TRUE(Shape::IsPointInPolygon(kNotched, local)) << local.ToString();
        EXPECT_NEAR(local.y, 0.5f, 1e-4f) << "the first corner's height";
    }
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ShapeTest, PolygonWithoutAreaLogsAndGivesTheOrigin)
{
    const std::vector<std::vector<Vector3>> polygons{{}, {{3, 0, 3}}, {{1, 0, 1}, {5, 0, 2}}};
    for (const std::vector<Vector3>& polygon : polygons) {
        SCOPED_TRACE(polygon.size());
        // Cleared for each polygon, so that the count of one below belongs to this polygon alone.
        log.Clear();
        GameObject& object = GameObject::Create("Area");
        object.transform().SetPosition({10, 2, -5});
        auto& shape = object.AddComponent<Shape>();
        shape._points = polygon;
        // The object stands at (10, 2, -5), so this result is the world origin and not the
        // object's own place.
        EXPECT_EQ(shape.GetRandomPointInside(), Vector3::zero());
        EXPECT_EQ(log.Count("Не удалось найти случайную точку внутри фигуры."), 1);
    }
}
} // namespace
