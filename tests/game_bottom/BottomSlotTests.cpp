/*
 * Checks a single slot apart from the panel: presses switch it between open and closed and run the
 * matching callback. The fixture builds the slot by hand, and each test calls Init before pressing
 * it, with plain actions or with a fish.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/bottompanel/BottomSlot.h"
#include "tests/game_bottom/BottomTest.h"

#include <string>
#include <vector>

namespace {
class BottomSlotTest : public BottomTest
{
protected:
    BottomSlotTest()
    {
        GameObject& object = GameObject::Create("Slot");
        // Button, icon and frame are assigned while the object is inactive, so the slot is
        // complete when it is switched on.
        object.SetActive(false);
        slot = &object.AddComponent<BottomSlot>();
        slot->_button = object.AddComponent<Button>();
        slot->_icon = object.AddComponent<Image>();
        slot->_activeFrame = GameObject::Create("Frame", &object.transform());
        object.SetActive(true);
    }

    BottomSlot* slot = nullptr;
    std::vector<std::string> calls;
};

TEST_F(BottomSlotTest, TapOnAnOpenSlotClosesItAndRunsOnlyTheCloseAction)
{
    slot->Init([this] { calls.push_back("open"); }, [this] { calls.push_back("close"); });
    Press(slot);
    EXPECT_TRUE(IsOpen(slot));
    Press(slot);
    EXPECT_FALSE(IsOpen(slot));
    // The order and the length both matter: the second press must add "close" without running the
    // open action again.
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "close"}));

    // Closing a closed slot still runs its close action.
    slot->Action_OnClose();
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "close", "close"}));
}

TEST_F(BottomSlotTest, FishSlotReportsItsFishAndShowsItsIcon)
{
    std::string reportedId;
    float reportedWeight = 0.0f;
    const BottomSlot* reportedSlot = nullptr;
    // The fish form of Init takes an id and a weight, hands both back to the open callback along
    // with the slot itself, and here gets an empty close action. The icon comes from the fish
    // table: fish_b leads to Icons/b.
    slot->Init(
        [&](const std::string& id, float weight, BottomSlot& clicked) {
            reportedId = id;
            reportedWeight = weight;
            reportedSlot = &clicked;
        },
        {}, "fish_b", 2.5f);
    // Stops the test before the next line would read the name through a null sprite.
    ASSERT_NE(slot->_icon->sprite, nullptr);
    EXPECT_EQ(slot->_icon->sprite->name, "Icons/b");
    Press(slot);
    EXPECT_EQ(reportedId, "fish_b");
    EXPECT_FLOAT_EQ(reportedWeight, 2.5f);
    EXPECT_EQ(reportedSlot, slot);
}
} // namespace
