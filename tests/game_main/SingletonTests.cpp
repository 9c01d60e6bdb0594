/*
 * Checks how Instance() picks, caches and reports the one component of a type. It searches
 * inactive objects too, prefers an active and enabled candidate among several, and otherwise takes
 * the first with a warning. The choice is remembered until its object is destroyed.
 */
#include "game/main/Singleton.h"
#include "tests/support/GameFixture.h"

class Registry : public Singleton<Registry>
{};

namespace {
class SingletonTest : public GameFixture
{};

TEST_F(SingletonTest, FindsTheOnlyInstanceOnAnInactiveObject)
{
    auto& object = GameObject::Create("holder");
    auto& registry = object.AddComponent<Registry>();
    object.SetActive(false);
    EXPECT_EQ(Registry::Instance(), &registry);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SingletonTest, PrefersTheFirstActiveAndEnabledOfSeveral)
{
    auto& first = GameObject::Create("first");
    // The object stays active and only the component is disabled, which is enough to be passed
    // over for the second one.
    first.AddComponent<Registry>().SetEnabled(false);
    auto& second = GameObject::Create("second").AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), &second);
    EXPECT_TRUE(log.Contains(
        LogType::Log, "Multiple Instances type of Registry | Count - 2\nSet Instance with name - second"));
}

TEST_F(SingletonTest, FallsBackToTheFirstWithAWarningWhenNoneIsActive)
{
    auto& first = GameObject::Create("first");
    auto& registry = first.AddComponent<Registry>();
    auto& second = GameObject::Create("second");
    second.AddComponent<Registry>();
    first.SetActive(false);
    second.SetActive(false);
    EXPECT_EQ(Registry::Instance(), &registry);
    EXPECT_TRUE(log.Contains(
        LogType::Warning, "Multiple Instances type of Registry | Count - 2\nSet Instance with name - first"));
}

TEST_F(SingletonTest, MissingInstanceLogsOnEveryAccess)
{
    EXPECT_EQ(Registry::Instance(), nullptr);
    // A failed search is not remembered, so the second access searches and logs again.
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_EQ(log.Count("No have Instances type of Registry"), 2);
}

TEST_F(SingletonTest, DestroyedInstanceIsLookedUpAgainDeactivatedStaysCached)
{
    auto& old = GameObject::Create("old");
    auto& first = old.AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), &first);
    old.SetActive(false);
    // Being inactive does not drop a cached instance; only destruction does.
    EXPECT_EQ(Registry::Instance(), &first);
    Object::Destroy(old);
    // The frame lets the destruction take effect before the replacement is looked up.
    Step();
    auto& replacement = GameObject::Create("new").AddComponent<Registry>();
    // Cleared so that the check below covers the new lookup alone.
    log.Clear();
    EXPECT_EQ(Registry::Instance(), &replacement);
    EXPECT_TRUE(log.entries().empty());
}
} // namespace
