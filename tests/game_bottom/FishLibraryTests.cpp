/*
 * Checks the fish library popup against the catches recorded so far. Opening the popup yields one
 * entry for each species in the table, either a placeholder or a caught fish with its details.
 * Tapping a caught entry fills the detail labels, and reopening the popup goes back to the prompt.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/main/FishValues.h"
#include "game/ui/rodpopup/FishLibSlot.h"
#include "tests/game_bottom/BottomTest.h"

#include <vector>

namespace {
// These repeat the colours of the "common" and "epic" rows in the fixture's rarity table and must
// change with them.
const Color kCommon{0.5f, 0.5f, 0.5f, 1};
const Color kEpic{0.6f, 0.2f, 0.9f, 1};

class FishLibraryTest : public BottomTest
{
protected:
    FishLibPopup& library = *manager.FishLibPopup;

    std::vector<FishLibSlot*> Open()
    {
        // The entries are read right after activation, without a step, so the popup has to fill
        // its list as it is shown.
        library.gameObject().SetActive(true);
        return Entries<FishLibSlot>(*library._contentParent);
    }

    static void Tap(FishLibSlot& slot) { slot.GetComponent<Button>()->onClick.Invoke(); }
    static bool IsPlaceholder(const FishLibSlot& slot)
    {
        // Both images are checked, so a slot showing the two at once, or neither, is not taken for
        // a placeholder.
        return slot._defaultImage->gameObject().activeSelf() && !slot._image->gameObject().activeSelf();
    }
    // Requires the prompt and also the absence of the four detail elements, so leftovers of an
    // earlier selection are noticed.
    bool ShowsOnlyThePrompt() const
    {
        return library._chooseFishTxt->gameObject().activeSelf() &&
               !library._nameFishTxt->gameObject().activeSelf() &&
               !library._fishIcon->gameObject().activeSelf() &&
               !library._maxWeightTxt->gameObject().activeSelf() &&
               !library._rareTxt->gameObject().activeSelf();
    }
};

TEST_F(FishLibraryTest, WithoutCatchesEverySpeciesIsAPlaceholderThatIgnoresTaps)
{
    const std::vector<FishLibSlot*> slots = Open();
    ASSERT_EQ(slots.size(), 3u);
    for (FishLibSlot* slot : slots) {
        EXPECT_TRUE(IsPlaceholder(*slot));
        // The taps must change nothing; the prompt check after the loop would catch details opened
        // by one of them.
        Tap(*slot);
    }
    EXPECT_TRUE(ShowsOnlyThePrompt());
    // The name is hidden behind question marks, yet the rarity colour already shows.
    EXPECT_EQ(slots[0]->_fishName->color, kCommon);
    EXPECT_EQ(slots[0]->_fishName->text, "???");
}

TEST_F(FishLibraryTest, CaughtSpeciesShowsItsDetailsInTheRarityColour)
{
    // The heaviest catch is neither the first nor the last, so a label that kept either would read
    // 1.5 or 2.0 instead of 2.5.
    FishValues::Add("fish_b", 1.5f);
    FishValues::Add("fish_b", 2.5f);
    FishValues::Add("fish_b", 2.0f);
    const std::vector<FishLibSlot*> slots = Open();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(IsPlaceholder(*slots[0]));
    ASSERT_FALSE(IsPlaceholder(*slots[1]));
    EXPECT_EQ(slots[1]->_fishName->text, "Tuna");
    EXPECT_EQ(slots[1]->_fishName->color, kEpic);
    EXPECT_EQ(slots[1]->_image->sprite->name, "Icons/b");

    Tap(*slots[1]);
    EXPECT_FALSE(library._chooseFishTxt->gameObject().activeSelf());
    EXPECT_EQ(library._nameFishTxt->text, "Tuna");
    EXPECT_EQ(library._rareTxt->text, "epic");
    EXPECT_EQ(library._maxWeightTxt->text, "Biggest caught: 2.5");
    EXPECT_EQ(library._fishIcon->sprite->name, "Icons/b");
    for (const Ref<Text>& label : {library._nameFishTxt, library._rareTxt, library._maxWeightTxt}) {
        EXPECT_TRUE(label->gameObject().activeSelf());
        EXPECT_EQ(label->color, kEpic);
    }
}

TEST_F(FishLibraryTest, ClosingAndReopeningShowsThePromptAndTheLatestCatches)
{
    FishValues::Add("fish_b", 1.5f);
    // Selecting the caught fish first gives the popup details that reopening has to clear.
    Tap(*Open()[1]);
    Step();
    library._closeButton->onClick.Invoke();
    EXPECT_FALSE(library.gameObject().activeSelf());

    FishValues::Add("fish_a", 0.5f);
    const std::vector<FishLibSlot*> slots = Open();
    EXPECT_TRUE(ShowsOnlyThePrompt());
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FALSE(IsPlaceholder(*slots[0]));
    Step();
    // After a step the entries of the first opening are gone, so three children mean the list was
    // replaced, not extended.
    EXPECT_EQ(library._contentParent->childCount(), 3);
}

TEST_F(FishLibraryTest, UnknownRarityStillShowsTheEntryInWhite)
{
    // fish_c has the rarity "rare", which has no colour row in the fixture.
    FishValues::Add("fish_c", 1.0f);
    const std::vector<FishLibSlot*> slots = Open();
    EXPECT_EQ(slots[2]->_fishName->color, Color::white());
    EXPECT_FALSE(IsPlaceholder(*slots[2]));
    // The message ends with the rarity stuck to its text: "no have rare" followed by "rare".
    EXPECT_TRUE(log.Contains(LogType::Error, "no have rarerare"));
}
} // namespace
