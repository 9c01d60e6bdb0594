/*
 * Checks coins from the touch to the payment and the floating text. A player body entering a
 * coin's trigger makes the coin pay one to three, hide its trigger child, ask the panel for a text
 * and come back after ninety seconds of game time. The fixture wires panel, widget template, coins
 * and bodies by hand, and tests either move a body into a coin or call Pickup directly. Results
 * are read from the saved money, the money event, the child's active state and the widgets found
 * in the scene.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/main/GameValues.h"
#include "game/main/SaveManager.h"
#include "game/money/MoneyPickable.h"
#include "game/money/MoneyPickableTrigger.h"
#include "game/money/PickupMoneyEffectPanel.h"
#include "game/money/PickupMoneyEffectWidget.h"
#include "tests/support/GameFixture.h"

#include <set>
#include <vector>

namespace {
// Builds what the panel creates for each gain. The template calls it in place of loading a prefab,
// so the widget's fields have to be filled here.
GameObject& BuildWidget()
{
    RectTransform& rect = UI::CreateObject("Widget");
    auto& widget = rect.gameObject().AddComponent<PickupMoneyEffectWidget>();
    widget._canvasGroup = rect.gameObject().AddComponent<CanvasGroup>();
    widget._text = rect.gameObject().AddComponent<Text>();
    return rect.gameObject();
}

class MoneyPickupTest : public GameFixture
{
protected:
    MoneyPickupTest()
    {
        auto& panelObject = UI::CreateObject("Panel").gameObject();
        panel = &panelObject.AddComponent<PickupMoneyEffectPanel>();
        panel->_widgetPrefab = &widgetTemplate;
        GameValues::OnMoneyChanged.Add([this] { ++moneyChanges; });
    }

    // The trigger sits on a child, so a coin can hide it while its own object stays active and
    // goes on waiting for the return.
    MoneyPickable& AddCoin(const Vector3& at, float rotateSpeed = 0.0f)
    {
        auto& root = GameObject::Create("Coin");
        root.transform().SetPosition(at);
        auto& coin = root.AddComponent<MoneyPickable>();
        auto& child = GameObject::Create("Trigger", &root.transform());
        child.AddComponent<SphereCollider>().isTrigger = true;
        auto& trigger = child.AddComponent<MoneyPickableTrigger>();
        trigger._rotateSpeed = rotateSpeed;
        coin._trigger = trigger;
        return coin;
    }

    // The body is kinematic, so it stays where a test puts it and neither falls nor gets pushed
    // away.
    Transform& AddBody(const std::string& tag, const Vector3& at)
    {
        auto& object = GameObject::Create(tag);
        object.SetTag(tag);
        object.AddComponent<Rigidbody>().isKinematic = true;
        object.AddComponent<CapsuleCollider>();
        object.transform().SetPosition(at);
        return object.transform();
    }

    void MoveTo(Transform& body, const Vector3& point)
    {
        body.SetPosition(point);
        // The frames give physics the time to notice the new position and report the contact.
        Step(3);
    }

    // Steps whole frames of game time in quarters of a second, below the engine's longest frame.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }

    std::vector<PickupMoneyEffectWidget*> Widgets() const
    {
        return engine->FindObjectsOfType<PickupMoneyEffectWidget>(false);
    }

    static int Money() { return SaveManager::Data().money; }

    Template widgetTemplate{"Widget", &BuildWidget};
    PickupMoneyEffectPanel* panel;
    int moneyChanges = 0;
};

bool IsPresent(const MoneyPickable& coin)
{
    // A hidden coin is still an active object; only its trigger child tells whether it can be
    // picked up.
    return coin._trigger->gameObject().activeSelf();
}

TEST_F(MoneyPickupTest, PlayerWalkingIntoCoinPaysOnceHidesItAndShowsTheGain)
{
    MoneyPickable& coin = AddCoin({0, 0, 0});
    Transform& player = AddBody("Player", {-10, 0, 0});
    // A second collider on the same body touches the coin in the same step.
    player.gameObject().AddComponent<SphereCollider>();

    MoveTo(player, {0, 0, 0});
    // The player stays inside the coin for further frames, so a second payment would show up in
    // the event count.
    Step(10);

    // The amount is random, so only its range can be checked; the text below has to match the
    // amount really paid.
    EXPECT_GE(Money(), 1);
    EXPECT_LE(Money(), 3);
    EXPECT_EQ(moneyChanges, 1);
    EXPECT_FALSE(IsPresent(coin));
    ASSERT_EQ(Widgets().size(), 1u);
    EXPECT_EQ(Widgets().front()->_text->text, "+" + std::to_string(Money()));
}

TEST_F(MoneyPickupTest, ColliderWithoutPlayerTagPassesThroughWithoutEffect)
{
    MoneyPickable& coin = AddCoin({0, 0, 0});
    Transform& boat = AddBody("Untagged", {-10, 0, 0});
    MoveTo(boat, {0, 0, 0});
    MoveTo(boat, {10, 0, 0});

    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(moneyChanges, 0);
    EXPECT_TRUE(IsPresent(coin));
    EXPECT_TRUE(Widgets().empty());
}

TEST_F(MoneyPickupTest, EveryPickupPaysOneToThree)
{
    MoneyPickable& coin = AddCoin({0, 0, 0});
    std::set<int> amounts;
    for (int i = 0; i < 200; ++i) {
        const int before = Money();
        // The coin is already hidden from the second round on, yet each direct call pays: Pickup
        // itself does not ask whether the coin is present. With 200 draws it is practically
        // certain that each of the three amounts turns up.
        coin.Pickup();
        amounts.insert(Money() - before);
    }
    EXPECT_EQ(amounts, (std::set<int>{1, 2, 3}));
}

TEST_F(MoneyPickupTest, CoinShowsAgainAtTheSamePlaceAfterNinetySecondsOfGameTime)
{
    MoneyPickable& coin = AddCoin({0, 0, 0});
    Transform& player = AddBody("Player", {-10, 0, 0});
    MoveTo(player, {0, 0, 0});
    // The player steps away so that the returning coin is not collected at once.
    MoveTo(player, {-10, 0, 0});
    ASSERT_FALSE(IsPresent(coin));

    // 89 seconds are 356 frames of 0.25 s, still short of ninety. The next six frames bring the
    // wait past it.
    StepSeconds(89.0f);
    EXPECT_FALSE(IsPresent(coin));
    StepSeconds(1.5f);
    EXPECT_TRUE(IsPresent(coin));
    EXPECT_EQ(coin._trigger->transform().position(), Vector3(0, 0, 0));

    // Present again, it pays again.
    const int before = Money();
    MoveTo(player, {0, 0, 0});
    EXPECT_GT(Money(), before);
    EXPECT_EQ(moneyChanges, 2);
}

TEST_F(MoneyPickupTest, CoinStaysAwayWhileGameTimeStandsStill)
{
    MoneyPickable& coin = AddCoin({0, 0, 0});
    coin.Pickup();
    Time::SetTimeScale(0.0f);
    // With a time scale of zero, 120 seconds of frames, more than the whole wait, count for
    // nothing. The return then still needs its full ninety seconds, for which 91 are stepped.
    StepSeconds(120.0f);
    EXPECT_FALSE(IsPresent(coin));
    Time::SetTimeScale(1.0f);
    StepSeconds(91.0f);
    EXPECT_TRUE(IsPresent(coin));
}

TEST_F(MoneyPickupTest, DeactivatedCoinForgetsItsReturn)
{
    MoneyPickable& coin = AddCoin({0, 0, 0});
    coin.Pickup();
    coin.gameObject().SetActive(false);
    // Switching the coin on again does not restart the dropped wait, so its trigger stays hidden
    // even after 91 seconds.
    coin.gameObject().SetActive(true);
    StepSeconds(91.0f);
    EXPECT_FALSE(IsPresent(coin));
}

TEST_F(MoneyPickupTest, PickupWithoutEffectPanelStillPaysAndHidesTheCoin)
{
    Object::Destroy(panel->gameObject());
    // The panel has to be gone before the pickup, so that its lookup finds none and logs the line
    // checked below.
    Step();
    MoneyPickable& coin = AddCoin({0, 0, 0});
    coin.Pickup();
    EXPECT_GE(Money(), 1);
    EXPECT_FALSE(IsPresent(coin));
    EXPECT_TRUE(log.Contains("No have Instances type of PickupMoneyEffectPanel"));
}

TEST_F(MoneyPickupTest, CoinSpinsAboutItsUpAxisAtItsRate)
{
    struct Case
    {
        float rotateSpeed;
        float expectedYaw;
    };
    // Sixty frames are one second, so the angle equals the rate. Angles are reported from 0 to
    // 360, which turns -90 into 270.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{90.0f, 90.0f}, Case{-90.0f, 270.0f}}) {
        SCOPED_TRACE(c.rotateSpeed);
        MoneyPickable& coin = AddCoin({0, 0, 0}, c.rotateSpeed);
        Step(60);
        EXPECT_NEAR(coin._trigger->transform().localEulerAngles().y, c.expectedYaw, 0.5f);
        Object::Destroy(coin.gameObject());
    }
}

TEST_F(MoneyPickupTest, GainTextFadesInRisesHoldsAndGoesAfterOneAndAHalfSeconds)
{
    Screen::SetResolution(800, 600);
    panel->ShowEffect(3);
    ASSERT_EQ(Widgets().size(), 1u);
    PickupMoneyEffectWidget& widget = *Widgets().front();
    CanvasGroup& group = *widget._canvasGroup;
    EXPECT_EQ(widget._text->text, "+3");
    EXPECT_EQ(widget.transform().parent(), &panel->transform());
    // The centre of the 800 by 600 screen set above is 400, 300. This is read before any frame
    // runs, so the text has not yet risen and is still fully transparent.
    EXPECT_EQ(widget.transform().position(), Vector3(400, 300, 0));
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);

    Step(12); // 0.2 s: fading in, rising
    EXPECT_GT(group.alpha(), 0.0f);
    EXPECT_LT(group.alpha(), 1.0f);
    EXPECT_GT(widget.transform().position().y, 300.0f);
    EXPECT_LT(widget.transform().position().y, 350.0f);

    Step(24); // 0.6 s: risen by 50 and fully shown
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(widget.transform().position().y, 350.0f);
    EXPECT_FLOAT_EQ(widget.transform().position().x, 400.0f);

    Step(18); // 0.9 s: still held
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);

    Step(24); // 1.3 s: fading out
    EXPECT_GT(group.alpha(), 0.0f);
    EXPECT_LT(group.alpha(), 1.0f);
    EXPECT_EQ(Widgets().size(), 1u);

    Step(15); // 1.55 s: gone
    EXPECT_TRUE(Widgets().empty());
}

// Gains do not replace or share a widget. The half second between the two calls lets the first
// text rise, while the second starts at 640, 360, the centre of a 1280 by 720 screen.
TEST_F(MoneyPickupTest, TwoQuickPickupsShowTwoTextsAtTheScreenCentre)
{
    panel->ShowEffect(1);
    Step(30);
    panel->ShowEffect(2);
    const std::vector<PickupMoneyEffectWidget*> widgets = Widgets();
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[0]->_text->text, "+1");
    EXPECT_EQ(widgets[1]->_text->text, "+2");
    EXPECT_EQ(widgets[1]->transform().position(), Vector3(640, 360, 0));
    EXPECT_GT(widgets[0]->transform().position().y, 360.0f);
}
} // namespace
