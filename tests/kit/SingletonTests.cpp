/*
 * Checks how the singleton base finds, caches and cleans up its instance, using one empty
 * component type. Each test places components on fresh game objects, reads Manager::Instance() and
 * compares the pointer, the cached state and the errors in the fixture's log. The search happens
 * on a read, so the order of creating, reading and stepping decides what each test sees.
 */
#include "engine/core/GameObject.h"
#include "kit/core/helpers/Singleton.h"
#include "tests/support/EngineFixture.h"

namespace {

// Passing itself as the template argument is what lets Instance() hand back a Manager pointer; the
// class adds nothing of its own.
class Manager : public Gaitwerk::Core::Helpers::Singleton<Manager>
{};

// The tests look log entries up by this text, so a change of wording in the singleton has to be
// repeated here.
constexpr const char* kNoneFound =
    "[Gaitwerk.Core.Helpers.Singleton] Something went wrong - specified Singleton does not found!";
constexpr const char* kSeveralFound =
    "[Gaitwerk.Core.Helpers.Singleton] Something went wrong - there should never be more than 1 singleton in "
    "the scene! The first instance found will be used, and all others will be destroyed.";

using KitSingletonTest = EngineFixture;

TEST_F(KitSingletonTest, SingleInstanceIsFoundAndCachedSilently)
{
    EXPECT_FALSE(Manager::IsInitialized());
    Manager& first = GameObject::Create("First").AddComponent<Manager>();

    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_TRUE(Manager::IsInitialized());
    // A later one is not looked for while the cached one lives.
    GameObject::Create("Second").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(KitSingletonTest, MissingInstanceLogsOnEveryReadUntilOneExists)
{
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance(), nullptr);
    // A failed search caches nothing, which is why the second read above searched and logged
    // again.
    EXPECT_FALSE(Manager::IsInitialized());
    EXPECT_EQ(log.Count(kNoneFound), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, kNoneFound));

    Manager& later = GameObject::Create("Later").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &later);
    EXPECT_EQ(log.Count(kNoneFound), 2);
}

TEST_F(KitSingletonTest, DestroyedInstanceIsSearchedForAgain)
{
    GameObject& first = GameObject::Create("First");
    first.AddComponent<Manager>();
    ASSERT_NE(Manager::Instance(), nullptr);
    Manager& second = GameObject::Create("Second").AddComponent<Manager>();

    Object::Destroy(first);
    // The step lies between the destroy and the checks so that the destruction has been carried
    // out by then.
    Step();

    EXPECT_FALSE(Manager::IsInitialized());
    EXPECT_EQ(Manager::Instance(), &second);
    // Only the second Manager is left when the search runs again, so neither error is due.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(KitSingletonTest, InstanceOnInactiveObjectIsNeverFound)
{
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Manager>();
    hidden.SetActive(false);

    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(log.Count(kNoneFound), 1);
}

TEST_F(KitSingletonTest, ExtraInstancesAreDestroyedButTheirObjectsStay)
{
    Manager& first = GameObject::Create("First").AddComponent<Manager>();
    GameObject& second = GameObject::Create("Second");
    second.AddComponent<Manager>();
    GameObject& third = GameObject::Create("Third");
    third.AddComponent<Manager>();
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Manager>();
    hidden.SetActive(false);
    // A handle that can be tested for life, so the assertion below proves the object still exists
    // before its components are asked for.
    const Ref<GameObject> secondObject = second;

    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_EQ(log.Count(kSeveralFound), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, kSeveralFound));
    Step();

    ASSERT_TRUE(secondObject);
    EXPECT_EQ(second.GetComponent<Manager>(), nullptr);
    EXPECT_EQ(third.GetComponent<Manager>(), nullptr);
    EXPECT_NE(hidden.GetComponent<Manager>(), nullptr) << "inactive objects are not searched";
    EXPECT_EQ(Manager::Instance(), &first);
    // Still 1, because the second read has no extras left to report.
    EXPECT_EQ(log.Count(kSeveralFound), 1);
}

} // namespace
