/*
 * Checks selling fish to the trader, and the widget that shows the player's money. The trader's
 * trigger volume opens the popup when the player's body enters and closes it when the body leaves;
 * the popup works out the total each time it is shown. Selling takes fish out of the save, adds
 * the money, writes the toast and sends an analytics event, while a refused sale leaves the fish
 * and the money alone. Fish prices are rounded one by one before they are added up, which explains
 * the totals expected in these tests.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/configs/Configs.h"
#include "game/fishing/FishingController.h"
#include "game/main/FishValues.h"
#include "game/main/GameValues.h"
#include "game/main/SaveManager.h"
#include "game/money/Traider.h"
#include "game/ui/MoneyWidget.h"
#include "game/ui/TraiderPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "kit/player/PlayerController.h"
#include "tests/game_trade/ShopFixture.h"

#include <string>
#include <vector>

namespace {
// The trader's volume at the origin with its popup on the canvas, the fish table, and the player
// standing off to the side with the fishing controller on the body's own object.
class TraderTest : public ShopFixture
{
protected:
    TraderTest()
    {
        Configs& configs = GameObject::Create("Configs").AddComponent<Configs>();
        configs.FishConfig = std::make_shared<FishConfig>();
        // The prices are picked for easy sums: sprat at 1 makes the worth equal the weight, while
        // perch at 3 gives halves for weights such as 2.5.
        JsonUtility::FromJsonOverwrite(R"({"_fishDatas":[
            {"Id":"perch","PricePerKilo":3,"Prefab":"Prefabs/Fish/model"},
            {"Id":"sprat","PricePerKilo":1,"Prefab":"Prefabs/Fish/model"},
            {"Id":"tuna","PricePerKilo":12,"Prefab":"Prefabs/Fish/model"}]})",
                                       *configs.FishConfig);
        // All three rows share this template. It is a bare object, enough for a fish to be taken
        // into the hands.
        Resources::Register("Prefabs/Fish/model", Template("FishModel", []() -> GameObject& {
                                return GameObject::Create("FishModel");
                            }));

        GameObject& popupObject = GameObject::Create("TraiderPopup", &Canvas());
        popupObject.SetActive(false);
        // Must be set before the buttons are made, since AddButton hangs them under the popup.
        popup = &popupObject.AddComponent<TraiderPopup>();
        sellAll = &AddButton("SellAll");
        sellThisOne = &AddButton("SellThisOne");
        close = &AddButton("Close");
        popup->_button = *sellAll;
        popup->_sellThisOne = *sellThisOne;
        popup->_closeButton = *close;
        total = &GameObject::Create("Total", &popupObject.transform()).AddComponent<Text>();
        popup->_totalPriceTxt = *total;
        manager->TraiderPopup = *popup;

        GameObject& trader = GameObject::Create("Trader");
        auto& volume = trader.AddComponent<BoxCollider>();
        volume.isTrigger = true;
        // The volume reaches 2 from the origin on each axis, so the player waiting at x = 20 is
        // well outside and the popup starts closed.
        volume.size = {4, 4, 4};
        trader.AddComponent<Traider>();

        GameObject& body = GameObject::Create("Player");
        body.AddComponent<Rigidbody>().isKinematic = true;
        body.AddComponent<CapsuleCollider>();
        fishing = &body.AddComponent<FishingController>();
        fishing->_fishHands = GameObject::Create("Hands", &body.transform()).transform();
        player = &body.transform();
        player->SetPosition({20, 0, 0});

        // The game's handle on the fishing controller; its own input plays no part here.
        auto& controller =
            GameObject::Create("Player Controller").AddComponent<Gaitwerk::Player::PlayerController>();
        controller.FishingController = *fishing;
        controller.SetEnabled(false);
        Step();
    }

    Button& AddButton(const std::string& name)
    {
        return GameObject::Create(name, &popup->transform()).AddComponent<Button>();
    }

    // Adds to what is already carried and does not replace it. A test that needs a clean start
    // calls FishValues::RemoveAll first.
    void Carry(std::vector<SaveData::FishData> fishes)
    {
        for (const SaveData::FishData& fish : fishes)
            FishValues::Add(fish.Id, fish.Weight);
    }

    // The fish goes into the hands as the bottom panel's fish slot puts it there.
    void Hold(const std::string& id, float weight)
    {
        // Only the hands are filled here. The fish is not added to the carried ones, so a test
        // that wants to sell it must also Carry one with the same id and weight.
        FishValues::CurrentFish = SaveData::FishData(id, weight);
        fishing->TakeFishToHands(id);
    }

    // Places the body inside the volume directly, without walking the distance; the steps let
    // physics notice the overlap and the trader react.
    void WalkIn()
    {
        player->SetPosition(Vector3::zero());
        Step(2);
    }

    bool IsOpen() const { return popup->gameObject().activeSelf(); }
    int Money() const { return SaveManager::Data().money; }
    std::vector<std::string> Sales() const { return Sent("fish_sell"); }

    TraiderPopup* popup = nullptr;
    Button* sellAll = nullptr;
    Button* sellThisOne = nullptr;
    Button* close = nullptr;
    Text* total = nullptr;
    FishingController* fishing = nullptr;
    Transform* player = nullptr;
};

TEST_F(TraderTest, EachFishIsWorthItsPriceRoundedHalfToEvenAndTheTotalSumsTheRoundedPrices)
{
    struct Case
    {
        std::vector<SaveData::FishData> fishes;
        const char* total;
    };
    // 2.5 kg of perch is worth 7.5 and rounds to 8, while 1.5 kg is worth 4.5 and rounds to 4, the
    // even neighbour. Rounding halves up would give 5 there and 13 for the pair.
    const Case cases[] = {
        {{{"perch", 2.5f}}, "8$"},
        {{{"perch", 1.5f}}, "4$"},
        {{{"sprat", 0.1f}}, "0$"},
        {{{"perch", 2.5f}, {"perch", 1.5f}}, "12$"},
        // Each is worth 0.5, which rounds to 0; the sum of the unrounded prices would be 1.
        {{{"sprat", 0.5f}, {"sprat", 0.5f}}, "0$"},
        {{}, "0$"},
    };
    for (const Case& c : cases) {
        // Clears the fish of the previous case, which would otherwise be counted in the next
        // total.
        FishValues::RemoveAll();
        Carry(c.fishes);
        popup->Show();
        EXPECT_EQ(total->text, c.total) << c.fishes.size() << " fish";
    }
}

TEST_F(TraderTest, WalkingInOpensThePopupAndWalkingOutClosesIt)
{
    Carry({{"perch", 2.5f}});
    WalkIn();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(total->text, "8$");

    player->SetPosition({20, 0, 0});
    Step(2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(TraderTest, ColliderWithoutTheFishingControllerOnItsOwnObjectChangesNothing)
{
    GameObject& visitor = GameObject::Create("Visitor");
    visitor.AddComponent<Rigidbody>().isKinematic = true;
    visitor.AddComponent<CapsuleCollider>();
    // A child collider of the player's body is not the player.
    GameObject& limb = GameObject::Create("Limb", player);
    // The player stands at x = 20, so the offset of -20 puts this collider in the middle of the
    // trader's volume. It belongs to the player's body, but the fishing controller is on the
    // parent object.
    limb.AddComponent<CapsuleCollider>().center = {-20, 0, 0};

    visitor.transform().SetPosition(Vector3::zero());
    Step(2);
    EXPECT_FALSE(IsOpen());
    // Opens the popup by hand to test the other direction: the visitor leaving the volume must not
    // close it.
    popup->Show();
    visitor.transform().SetPosition({-20, 0, 0});
    Step(2);
    EXPECT_TRUE(IsOpen());
}

TEST_F(TraderTest, SellingAllPaysTheTotalClearsTheFishClosesAndReports)
{
    // The rounded prices are 8, 24, 4 and 1, which make 37.
    Carry({{"perch", 2.5f}, {"tuna", 2.0f}, {"perch", 1.5f}, {"sprat", 1.0f}});
    WalkIn();
    ASSERT_EQ(total->text, "37$");

    sellAll->onClick.Invoke();

    EXPECT_EQ(Money(), 37);
    EXPECT_EQ(toast->text, "+37$");
    EXPECT_TRUE(SaveManager::Data().fishes.empty());
    EXPECT_FALSE(IsOpen());
    // The whole sale is reported as one event with the total, not as one event for each fish.
    EXPECT_EQ(Sales(), std::vector<std::string>{R"({"rich_money":"37","days since reg":"0"})"});
}

TEST_F(TraderTest, FishWorthNothingInAllAreNotSoldAndStayCarried)
{
    // Worth 0.1 and 0.4, both rounded to 0. The total of 0 refuses the sale, so the fish are not
    // given away for nothing.
    Carry({{"sprat", 0.1f}, {"sprat", 0.4f}});
    WalkIn();
    sellAll->onClick.Invoke();

    EXPECT_EQ(toast->text, "I can't see the fish");
    EXPECT_EQ(SaveManager::Data().fishes.size(), 2u);
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(Sales().empty());
}

TEST_F(TraderTest, SellingTheFishInTheHandsPaysForItAloneAndKeepsThePopupOpenWithTheRest)
{
    // Rounded prices of 8, 12, 4 and 13 make 37. Without the tuna, 25 must remain.
    Carry({{"perch", 2.5f}, {"tuna", 1.0f}, {"perch", 1.5f}, {"sprat", 13.0f}});
    WalkIn();
    ASSERT_EQ(total->text, "37$");
    // Has the same id and weight as the carried tuna, the two values by which the sale finds the
    // entry to remove.
    Hold("tuna", 1.0f);
    ASSERT_NE(fishing->currentFishInHands(), nullptr);

    sellThisOne->onClick.Invoke();

    EXPECT_EQ(Money(), 12);
    EXPECT_EQ(toast->text, "+12$");
    EXPECT_FALSE(FishValues::IsCarried("tuna", 1.0f));
    EXPECT_EQ(SaveManager::Data().fishes.size(), 3u);
    // The model in the hands and the CurrentFish record are separate states, and the sale must
    // clear both.
    EXPECT_EQ(fishing->currentFishInHands(), nullptr);
    EXPECT_FALSE(FishValues::CurrentFish.has_value());
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(total->text, "25$");
    EXPECT_EQ(Sales(), std::vector<std::string>{R"({"rich_money":"12","days since reg":"0"})"});

    sellAll->onClick.Invoke();
    // The 12 from the tuna plus 25 for the rest. Reaching the first total of 37 shows that no fish
    // was paid twice or lost.
    EXPECT_EQ(Money(), 37);
}

TEST_F(TraderTest, SellingTheFishInTheHandsWithNothingToSellChangesNothing)
{
    Carry({{"perch", 2.5f}});
    WalkIn();
    struct Case
    {
        const char* name;
        std::optional<SaveData::FishData> inHands;
    };
    // A fish in the hands that is not carried any more (its model could not be put away) has been
    // sold already and earns nothing twice.
    const Case cases[] = {{"empty hands", std::nullopt}, {"not carried", SaveData::FishData("tuna", 1.0f)}};
    for (const Case& c : cases) {
        // Empties the toast first, so the message checked below must come from this press and not
        // from the previous case.
        toast->text.clear();
        FishValues::CurrentFish = c.inHands;
        sellThisOne->onClick.Invoke();
        EXPECT_EQ(toast->text, "I can't see the fish") << c.name;
        EXPECT_EQ(Money(), 0) << c.name;
        // The carried perch is still there: with nothing valid in the hands, the button must not
        // fall back to selling another fish.
        EXPECT_EQ(SaveManager::Data().fishes.size(), 1u) << c.name;
        EXPECT_TRUE(IsOpen()) << c.name;
    }
    EXPECT_TRUE(Sales().empty());
}

TEST_F(TraderTest, CloseButtonHidesThePopupAndTheNextShowingWorksTheTotalOutAfresh)
{
    Carry({{"perch", 2.5f}});
    WalkIn();
    close->onClick.Invoke();
    EXPECT_FALSE(IsOpen());

    // Added while the popup is closed. The next showing must give 8 + 4 = 12 and not the 8 it
    // displayed before.
    Carry({{"perch", 1.5f}});
    popup->Show();
    EXPECT_EQ(total->text, "12$");
}

TEST_F(TraderTest, FishTheTableDoesNotKnowIsWorthNothingAndNamedInAnErrorLine)
{
    // The unknown fish adds 0 and does not stop the count, so the perch still brings its 8.
    Carry({{"perch", 2.5f}, {"ghost", 3.0f}});
    popup->Show();
    EXPECT_EQ(total->text, "8$");
    EXPECT_TRUE(log.Contains(LogType::Error, "No fish data for ghost"));
}

// Puts a money widget on a label of its own. The label is inactive until the text reference is
// assigned, so the widget already has its text when it becomes active.
class MoneyWidgetTest : public GameFixture
{
protected:
    MoneyWidgetTest()
    {
        GameObject& label = GameObject::Create("Money");
        text = &label.AddComponent<Text>();
        label.SetActive(false);
        widget = &label.AddComponent<MoneyWidget>();
        widget->_text = *text;
        label.SetActive(true);
    }

    Text* text = nullptr;
    MoneyWidget* widget = nullptr;
};

TEST_F(MoneyWidgetTest, ShowsTheMoneyAndFollowsEveryChangeWhileEnabled)
{
    // No money has changed yet, so this text can only come from the widget's activation.
    EXPECT_EQ(text->text, "0$");
    GameValues::AddMoney(125);
    EXPECT_EQ(text->text, "125$");
    // Takes away more than there is: 125 - 130 gives -5, and the balance is shown below zero
    // without being cut off at 0.
    GameValues::SubstractMoney(130);
    EXPECT_EQ(text->text, "-5$");

    widget->SetEnabled(false);
    // The balance becomes -5 + 1005 = 1000 while the widget is disabled, so the label keeps its
    // old text. Enabling must read the current balance, since no new change follows.
    GameValues::AddMoney(1005);
    EXPECT_EQ(text->text, "-5$");
    widget->SetEnabled(true);
    EXPECT_EQ(text->text, "1000$") << "no group separators";
}
} // namespace
