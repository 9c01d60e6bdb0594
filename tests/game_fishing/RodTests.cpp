/*
 * Tests the rod, its float, the rod models on the player's back and the stands that sell rods, on
 * the scene the shared fixture builds. The fixture leaves fishing mode on and the player at the
 * origin, so tests about the back or a stand first change the mode or move the player. Game state
 * changes on stepped frames, which is why most checks follow a Step. Logs, the toast text and
 * analytics events serve as evidence where no widget shows the outcome.
 */
#include "tests/game_fishing/FishingFixture.h"

#include "content/world/RodStands.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/fishing/RodBackPack.h"
#include "game/fishing/RodPurchaseItem.h"
#include "game/main/GameValues.h"
#include "game/main/RodValues.h"
#include "game/main/SaveManager.h"
#include "game/ui/InteractButton.h"

#include <cmath>

namespace {
TEST_F(FishingTest, LaunchRisesFortyFiveDegreesAboveTheTipsForwardWhicheverWayItFaces)
{
    // Without gravity the velocity after one step is the launch push alone. At yaw 90 the forward
    // is (1, 0, 0), so x and y should both be about 0.707 / mass and z about 0.
    Physics::SetGravity(Vector3::zero());
    GameObject& tip = GameObject::Create("Tip");
    rodFloat->gameObject().SetActive(true);
    const float mass = rodFloat->_rb->mass;
    for (const float yaw : {0.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(yaw);
        tip.transform().SetEulerAngles({0, yaw, 0});
        // The same float is thrown three times, so the exact velocity check also proves that a new
        // throw does not add to the speed left by the previous one.
        rodFloat->Throw(1.0f, tip.transform());
        Step(1, 0.02f);
        const Vector3 forward = tip.transform().forward();
        const Vector3 expected = (forward + Vector3::up()).normalized() / mass;
        const Vector3 velocity = rodFloat->_rb->velocity();
        EXPECT_NEAR(velocity.x, expected.x, 1e-3f);
        EXPECT_NEAR(velocity.y, expected.y, 1e-3f);
        EXPECT_NEAR(velocity.z, expected.z, 1e-3f);
        EXPECT_GT(rodFloat->_rb->angularVelocity().sqrMagnitude(), 0.0f);
    }
}

TEST_F(FishingTest, TheFloatShowsUprightAndTheLineShowsWideAndTheTipFacesTheBody)
{
    Transform* model = rodFloat->transform().Find("FloatModel");
    ASSERT_NE(model, nullptr);
    rodFloat->gameObject().SetActive(true);
    // A float that landed spinning floats upright.
    rodFloat->transform().SetRotation(Quaternion::Euler({70, 20, 35}));
    // The model is a child of the float, so its upright rotation has to be restored against the
    // tilted parent on a frame; the check reads it after that frame has run.
    Step(1, kFrame);
    EXPECT_TRUE(model->rotation() == Quaternion::identity());
    EXPECT_GT(rod->_line->startWidth, 0.02f);
    EXPECT_EQ(rod->_line->endWidth, rod->_line->startWidth);
    // The rod swings with the arm, its tip keeps facing where the body faces.
    player->transform().SetEulerAngles({0, 30, 0});
    Step(1, kFrame);
    EXPECT_LT(Quaternion::Angle(rod->_endOfRod->rotation(), player->transform().rotation()), 0.01f);
}

TEST(RodFloatSettings, FloatKeepsItsWaterSettingsWithTheirDefaults)
{
    const RodFloat defaults;
    EXPECT_FLOAT_EQ(defaults.throwAngle, 45.0f);
    EXPECT_FLOAT_EQ(defaults.waterDrag, 2.0f);
    EXPECT_FLOAT_EQ(defaults.waterAngularDrag, 5.0f);
    EXPECT_FLOAT_EQ(defaults.smoothLandingSpeed, 0.5f);
}

// The ignored volume spans z -5 to 15 and the water z 2 to 40, so the two overlap from 2 to 15.
// The error log names what the float landed on, which tells the two triggers apart.
TEST_F(FishingTest, FloatFliesThroughTriggersOutsideItsLayersAndLandsOnTheWater)
{
    AddWater();
    // Right in front of the rod tip, and a trigger of the water's size on a layer the float ignores.
    AddBox("Island volume", "Ignore Raycast", {0, 0, 5}, {40, 10, 20}, true);
    CastAndWaitForLanding();
    EXPECT_TRUE(Bite().gameObject().activeSelf());
    EXPECT_TRUE(log.Contains(LogType::Error, "Water"));
    EXPECT_FALSE(log.Contains(LogType::Error, "Island volume"));
}

TEST_F(FishingTest, BackShowsOnlyTheEquippedRodAndNothingForAnUnknownOne)
{
    const RodBackPack& back = *controller->_rodBackpack;
    // Reads each model's own switch, which stays readable while the parent object is hidden.
    const auto shown = [&back] {
        std::vector<std::string> ids;
        for (const RodIdData& entry : back._data)
            if (entry.Obj->activeSelf())
                ids.push_back(entry.Id);
        return ids;
    };
    // Fishing mode hides the whole back; the models keep their own switches.
    EXPECT_FALSE(back.gameObject().activeSelf());
    controller->ChangeFishingMode(false);
    EXPECT_TRUE(back.gameObject().activeSelf());
    EXPECT_EQ(shown(), std::vector<std::string>{"rod_1"});
    RodValues::EquipRod("rod_2");
    EXPECT_EQ(shown(), std::vector<std::string>{"rod_2"});
    // Ids are compared with case, so "Rod_2" matches no model. The list must become empty rather
    // than keep rod_2 from the step before.
    RodValues::EquipRod("Rod_2");
    EXPECT_TRUE(shown().empty());
}

// Adds a stand for rod_2 at x = 10, well away from the player at the origin, so no offer is open
// when a test begins. The base constructor has already filled the rod table that the stand is
// built against.
class RodStandTest : public FishingTest
{
protected:
    RodStandTest()
    {
        stand = &RodStands::BuildStand(nullptr, "rod_2", 1, {10, 0, 0});
        Step(1, kFrame);
    }

    // Moves the player in one jump; the frame after it lets physics notice that a trigger was
    // entered or left.
    void WalkTo(const Vector3& point)
    {
        player->transform().SetPosition(point);
        Step(1, kFrame);
    }

    InteractButton& Offer() const { return *ui->InteractButton; }

    RodPurchaseItem* stand = nullptr;
};

TEST_F(RodStandTest, WalkingInOffersTheRodWithItsPriceAndWalkingOutHidesTheOffer)
{
    WalkTo({10, 0, 0});
    ASSERT_TRUE(Offer().gameObject().activeSelf());
    EXPECT_EQ(Offer()._text->text, "150$");
    EXPECT_EQ(Offer()._upText->text, "Fiberglass Rod");
    WalkTo({0, 0, 0});
    EXPECT_FALSE(Offer().gameObject().activeSelf());

    // Something else walking in is no buyer.
    GameObject& crate = GameObject::Create("Crate");
    crate.AddComponent<BoxCollider>();
    // Like the player, the crate has a collider and a kinematic body, but it lacks the player's
    // tag, layer and components.
    crate.AddComponent<Rigidbody>().isKinematic = true;
    crate.transform().SetPosition({10, 1, 0});
    Step(1, kFrame);
    EXPECT_FALSE(Offer().gameObject().activeSelf());
}

// Prices come from the fixture's table, where rod_2 costs 150, so 149 and 150 are the two sides of
// the limit.
TEST_F(RodStandTest, BuyingTakesTheMoneyOnlyWhenItIsEnoughAndTheRodIsNotOwned)
{
    struct Case
    {
        const char* name;
        int money;
        bool owned;
        const char* toast;
        int moneyAfter;
        bool bought;
    };
    const Case cases[] = {
        {"one short", 149, false, "Need more money!", 149, false},
        {"exactly the price", 150, false, "", 0, true},
        {"already owned", 1000, true, "This fishing rod is already purchased", 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveManager::Reset();
        // Events pile up over the cases, so each case compares the growth. The count is taken
        // before BuyRod, and the owned case expects no growth: the event belongs to the purchase
        // at the stand, not to gaining the rod.
        const size_t eventsBefore = analytics->events().size();
        SaveManager::Data().money = c.money;
        if (c.owned)
            RodValues::BuyRod("rod_2");
        // Hides the message of the previous case, since Toast() would otherwise still return it
        // where an empty text is expected.
        ui->WarningText->gameObject().SetActive(false);
        WalkTo({10, 0, 0});
        ASSERT_TRUE(Offer().gameObject().activeSelf());
        Offer().Button()->onClick.Invoke();
        EXPECT_FALSE(Offer().gameObject().activeSelf());
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(SaveManager::Data().money, c.moneyAfter);
        EXPECT_EQ(RodValues::IsBought("rod_2"), c.owned || c.bought);
        // Buying does not equip.
        EXPECT_EQ(SaveManager::Data().currentRod, "rod_1");
        EXPECT_EQ(analytics->events().size() - eventsBefore, c.bought ? 1u : 0u);
        // Leaving the stand makes the next case a fresh entry, which is what opens the offer
        // again.
        WalkTo({0, 0, 0});
    }
    // The last case adds no event, so the newest one is still from the successful purchase.
    EXPECT_EQ(analytics->events().back().name, "rod_buy");
    EXPECT_EQ(analytics->events().back().parameters, R"({"rod":"rod_2","days since reg":"0"})");
}

TEST_F(RodStandTest, StandForARodOutsideTheTableOffersNothing)
{
    RodStands::BuildStand(nullptr, "rod_gone", 0, {-10, 0, 0});
    Step(1, kFrame);
    EXPECT_TRUE(log.Contains(LogType::Error, "No rod data for rod_gone: the stand sells nothing"));
    WalkTo({-10, 0, 0});
    EXPECT_FALSE(Offer().gameObject().activeSelf());
}
} // namespace
