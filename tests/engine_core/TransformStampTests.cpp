/*
 * Checks the change stamps that let a reader keep a world value until something in its hierarchy
 * moves. For each kind of change the test builds a chain of three transforms and a separate one,
 * notes the global count, and then looks at the stamp from the end of the chain.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <functional>

namespace {
using TransformStampTest = EngineFixture;

// A world value read at changeCount() stays current until its hierarchy's stamp passes that count.
TEST_F(TransformStampTest, EveryChangeThatMovesATransformInTheWorldPassesTheStampOfItsReading)
{
    struct Case
    {
        const char* change;
        std::function<void(Transform& top, Transform& middle, Transform& other)> apply;
    };
    const Case cases[] = {
        {"top's position",
         [](Transform& top, Transform&, Transform&) {
             top.SetPosition({1, 0, 0});
         }},
        {"middle's rotation",
         [](Transform&, Transform& middle, Transform&) {
             middle.SetLocalEulerAngles({0, 30, 0});
         }},
        {"top's scale",
         [](Transform& top, Transform&, Transform&) {
             top.SetLocalScale({2, 2, 2});
         }},
        {"middle's parent",
         [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Transform& top = GameObject::Create("Top").transform();
        Transform& middle = GameObject::Create("Middle", &top).transform();
        Transform& leaf = GameObject::Create("Leaf", &middle).transform();
        Transform& other = GameObject::Create("Other").transform();
        other.SetPosition({0, 5, 0});
        // Taken after the setup, so the changes made while building the objects are already
        // counted.
        const std::uint64_t read = Transform::changeCount();
        EXPECT_LE(leaf.hierarchyChangedAt(), read);
        other.SetPosition({0, 6, 0});
        // The global count may move on here, but the chain's stamp must not, or unrelated movement
        // would make kept values look stale.
        EXPECT_LE(leaf.hierarchyChangedAt(), read) << "another hierarchy's change";
        c.apply(top, middle, other);
        // The leaf itself is never touched: a change higher up must reach its stamp.
        EXPECT_GT(leaf.hierarchyChangedAt(), read);
    }
}

} // namespace
