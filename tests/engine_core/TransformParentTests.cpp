/*
 * Checks that moving an object under an unevenly scaled, turned parent leaves its world position
 * and its size along its own axes unchanged.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {
using TransformParentTest = EngineFixture;

// The world length of a unit axis, which takes in the scales of the object and its parents.
float Length(const Transform& t, const Vector3& axis)
{
    return t.TransformVector(axis).magnitude();
}

// A decal stood on the face of a stretched box keeps the size it had along its own axes.
TEST_F(TransformParentTest, ChildKeepsItsSizeAlongItsOwnAxesUnderAStretchedParent)
{
    struct Case
    {
        const char* name;
        Vector3 euler;
    };
    const Case cases[] = {
        {"unturned", {0, 0, 0}}, {"on a face toward -Z", {-90, 0, 0}}, {"on its side", {0, 0, 90}}};
    for (const Case& c : cases) {
        Transform& wall = GameObject::Create("Wall").transform();
        wall.SetLocalScale({6, 3, 0.3f});
        wall.SetLocalEulerAngles({0, 30, 0});
        Transform& decal = GameObject::Create("Decal").transform();
        decal.SetPosition({1, 2, 3});
        // The turn decides which wall scale acts on which decal axis. On its side, the decal's x
        // axis lies along the wall's y axis, so a width of 0.15 needs a local scale of 0.15 / 3 =
        // 0.05, not 0.15 / 6 = 0.025.
        decal.SetRotation(wall.rotation() * Quaternion::Euler(c.euler));
        decal.SetLocalScale({0.15f, 1, 0.2f});

        decal.SetParent(&wall, true);

        EXPECT_NEAR(Length(decal, Vector3::right()), 0.15f, 1e-4f) << c.name;
        EXPECT_NEAR(Length(decal, Vector3::up()), 1.0f, 1e-4f) << c.name;
        EXPECT_NEAR(Length(decal, Vector3::forward()), 0.2f, 1e-4f) << c.name;
        EXPECT_TRUE((decal.position() - Vector3(1, 2, 3)).magnitude() < 1e-4f) << c.name;
    }
}

} // namespace
