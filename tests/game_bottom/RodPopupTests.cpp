/*
 * Checks the rod popup's list: one entry for each owned rod, with stats from the rod table and a
 * mark on the equipped one. Rods are bought or put into the save record first, then the popup is
 * shown and its entries read. Equipping goes through an entry's button and has to reach both the
 * record and the marks.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/main/RodValues.h"
#include "game/main/SaveManager.h"
#include "game/ui/rodpopup/RodSlot.h"
#include "tests/game_bottom/BottomTest.h"

#include <string>
#include <vector>

namespace {
class RodPopupTest : public BottomTest
{
protected:
    std::vector<RodSlot*> Rods() const { return Entries<RodSlot>(*manager.RodPopup->_content); }

    static bool IsMarkedEquipped(const RodSlot& slot)
    {
        // The frame and the equip button must swap places: an equipped rod has the frame and
        // offers no button.
        return slot._selectedFrame->activeSelf() && !slot._equipButton->gameObject().activeSelf();
    }
};

TEST_F(RodPopupTest, NewRecordShowsTheOneEquippedRod)
{
    manager.RodPopup->Show();
    const std::vector<RodSlot*> rods = Rods();
    ASSERT_EQ(rods.size(), 1u);
    const RodSlot& slot = *rods[0];
    EXPECT_TRUE(IsMarkedEquipped(slot));
    EXPECT_EQ(slot._rodName->text, "Bamboo");
    EXPECT_EQ(slot._description->text, "Light");
    EXPECT_EQ(slot._icon->sprite->name, "Icons/rod_1");
    // Whole numbers appear without decimals, as 10 does here, while 2.5 keeps its fraction.
    EXPECT_EQ(slot._baitSpeedTxt->text, "Bait Speed: 10");
    EXPECT_EQ(slot._luckTxt->text, "Luck: 2.5");
    EXPECT_EQ(slot._stabilityTxt->text, "Stability: 5");
    EXPECT_EQ(slot._resilience->text, "Resilience: 0");
    EXPECT_EQ(slot._weightMaxTxt->text, "Max Weight: 5");
}

TEST_F(RodPopupTest, EquippingAnotherRodMovesTheMarks)
{
    RodValues::BuyRod("rod_2");
    manager.RodPopup->Show();
    // Lets a frame pass before the press, so the list is settled when equipping changes it.
    Step();
    ASSERT_EQ(Rods().size(), 2u);
    EXPECT_FALSE(IsMarkedEquipped(*Rods()[1]));

    Rods()[1]->_equipButton->onClick.Invoke();
    EXPECT_EQ(SaveManager::Data().currentRod, "rod_2");
    // Fetched again after the press, because entries read earlier may belong to the list that is
    // being replaced.
    const std::vector<RodSlot*> rods = Rods();
    ASSERT_EQ(rods.size(), 2u);
    EXPECT_FALSE(IsMarkedEquipped(*rods[0]));
    EXPECT_TRUE(rods[0]->_equipButton->gameObject().activeSelf());
    EXPECT_TRUE(IsMarkedEquipped(*rods[1]));
    Step();
    // Counts the raw children after a step, including what the helper would skip, so old entries
    // left behind would show up as more than two.
    EXPECT_EQ(manager.RodPopup->_content->childCount(), 2);
}

TEST_F(RodPopupTest, MaxWeightLineShowsNoLimitOnlyForNegativeValues)
{
    RodValues::BuyRod("rod_2");
    RodValues::BuyRod("rod_3");
    manager.RodPopup->Show();
    const std::vector<RodSlot*> rods = Rods();
    ASSERT_EQ(rods.size(), 3u);
    EXPECT_EQ(rods[0]->_weightMaxTxt->text, "Max Weight: 5");
    // rod_2 has -1 and rod_3 has 0, which puts the border right between them: zero is printed as a
    // limit.
    EXPECT_EQ(rods[1]->_weightMaxTxt->text, "Max Weight: infinity");
    EXPECT_EQ(rods[2]->_weightMaxTxt->text, "Max Weight: 0");
}

TEST_F(RodPopupTest, OwnedRodMissingFromTheTableIsListedWithoutDetails)
{
    // Written straight into the save record, since this id has no row in the rod table. The entry
    // still appears, unequipped, and the missing data is logged.
    SaveManager::Data().rods.push_back("rod_gone");
    manager.RodPopup->Show();
    const std::vector<RodSlot*> rods = Rods();
    ASSERT_EQ(rods.size(), 2u);
    EXPECT_TRUE(rods[1]->_equipButton->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains(LogType::Error, "No rod data for rod_gone"));
}

TEST_F(RodPopupTest, PopupRaisesCloseOnceWhateverHidesIt)
{
    int closes = 0;
    RodPopup::OnClose.Add([&closes] { ++closes; });
    manager.RodPopup->Show();
    manager.RodPopup->gameObject().SetActive(false);
    // The object is already inactive, so this second call must not raise the event again.
    manager.RodPopup->gameObject().SetActive(false);
    EXPECT_EQ(closes, 1);
}
} // namespace
