/*
 * Checks that the navigation component lists the children of its two parent transforms, free
 * points before usable ones, and that it copes with having no parents.
 */
#include "engine/core/GameObject.h"
#include "game/bots/NpcNavigation.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <vector>

namespace {
class NpcNavigationTest : public GameFixture
{};

TEST_F(NpcNavigationTest, AllPointsAreTheFreePointsThenTheUsablePointsInOrder)
{
    GameObject& object = GameObject::Create("Npc Navigation");
    // The object stays inactive until both parents are assigned, so the component finds them in
    // place when it is activated.
    object.SetActive(false);
    auto& navigation = object.AddComponent<NpcNavigation>();
    GameObject& free = GameObject::Create("Free");
    GameObject& usable = GameObject::Create("Usable");
    for (const char* name : {"F0", "F1"})
        GameObject::Create(name, &free.transform());
    GameObject::Create("U0", &usable.transform());
    navigation._freePointsParent = free.transform();
    navigation._usablePointsParent = usable.transform();
    object.SetActive(true);

    std::vector<std::string> names;
    for (const Ref<Transform>& point : navigation.AllPoints())
        names.push_back(point->name());
    // Compared as an ordered list: a usable point ahead of a free one, or swapped siblings, would
    // fail.
    EXPECT_EQ(names, (std::vector<std::string>{"F0", "F1", "U0"}));
    EXPECT_EQ(navigation.FreePoints().size(), 2u);
    EXPECT_EQ(navigation.UsablePoints().size(), 1u);
    EXPECT_EQ(NpcNavigation::Instance(), &navigation);
}

TEST_F(NpcNavigationTest, MissingParentsGiveNoPoints)
{
    // Here the object is active from the start and both parent fields stay unset.
    auto& navigation = GameObject::Create("Npc Navigation").AddComponent<NpcNavigation>();
    EXPECT_TRUE(navigation.AllPoints().empty());
}
} // namespace
