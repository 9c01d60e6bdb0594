/*
 * Checks what the player's detector offers when it enters a tagged trigger. Touching a boat seat
 * or a boat seller makes it show the one interact button through UIManager, with texts, a world
 * point and an action; a tap runs the action, and leaving the trigger hides the button. The
 * fixture places seat and seller far apart so that each can be reached alone. Tests move the
 * detector, let physics run and then read the button. The last test covers the detector's second
 * task, bringing back a body that fell below the world.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/boat/Boat.h"
#include "game/player/CharacterDetectorCollider.h"
#include "game/ui/InteractButton.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameFixture.h"

#include <cmath>

namespace {
constexpr float kStep = 0.02f;

// The interact button and the boat popup on the canvas, a boat whose seat trigger lies at x = 10, a
// boat seller at x = -10, and the player's detector standing between them.
class DetectorTest : public GameFixture
{
protected:
    DetectorTest()
    {
        GameObject& canvas = GameObject::Create("Canvas");
        manager = &canvas.AddComponent<UIManager>();
        GameObject& buttonObject = GameObject::Create("InteractButton", &canvas.transform());
        button = &buttonObject.AddComponent<InteractButton>();
        button->_canvasGroup = buttonObject.AddComponent<CanvasGroup>();
        button->_button = buttonObject.AddComponent<Button>();
        button->_text = GameObject::Create("Text", &buttonObject.transform()).AddComponent<Text>();
        button->_upText = GameObject::Create("UpText", &buttonObject.transform()).AddComponent<Text>();
        // The button starts hidden, so it being shown later comes from an offer.
        buttonObject.SetActive(false);
        manager->InteractButton = *button;
        GameObject& popup = GameObject::Create("BoatPopup", &canvas.transform());
        popup.SetActive(false);
        manager->BoatPopup = popup;

        GameObject& boatObject = GameObject::Create("Boat");
        boatObject.transform().SetPosition({10, 0, 0});
        auto& hull = boatObject.AddComponent<Rigidbody>();
        hull.isKinematic = true;
        hull.useGravity = false;
        boat = &boatObject.AddComponent<Boat>();
        GameObject& seat = GameObject::Create("Seat", &boatObject.transform());
        seat.SetTag("BoatSitTrigger");
        seat.AddComponent<BoxCollider>().isTrigger = true;
        // Three units wide around x = 10, the seat reaches from 8.5 to 11.5; the overlap test
        // relies on these bounds.
        seat.GetComponent<BoxCollider>()->size = {3, 3, 3};

        GameObject& seller = GameObject::Create("Seller");
        seller.SetTag("BoatSeller");
        seller.transform().SetPosition({-10, 0, 0});
        auto& sellerVolume = seller.AddComponent<BoxCollider>();
        sellerVolume.isTrigger = true;
        sellerVolume.size = {3, 3, 3};
        // The volume's centre lies one above the seller's origin, which lets a test tell the two
        // apart as the button's point.
        sellerVolume.center = {0, 1, 0};

        GameObject& body = GameObject::Create("Body");
        rb = &body.AddComponent<Rigidbody>();
        // Without gravity the body keeps the height a test gives it.
        rb->useGravity = false;
        body.AddComponent<SphereCollider>().isTrigger = true;
        detector = &body.AddComponent<CharacterDetectorCollider>();
        Step();
    }

    void MoveTo(float x)
    {
        detector->transform().SetPosition({x, 0, 0});
        // Two physics steps at the new place let the contact begin or end before anything is read.
        Step(2, kStep);
    }

    bool IsShown() const { return button->gameObject().activeSelf(); }
    // Runs the button's click handlers directly, without pointer input.
    void Tap() { button->_button->onClick.Invoke(); }

    UIManager* manager = nullptr;
    InteractButton* button = nullptr;
    Boat* boat = nullptr;
    Rigidbody* rb = nullptr;
    CharacterDetectorCollider* detector = nullptr;
};

TEST_F(DetectorTest, SeatOffersSittingDownAboveTheDriversPlaceAndTheTapSeatsTheBody)
{
    MoveTo(10);
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(button->_text->text, "Sit down");
    EXPECT_EQ(button->_upText->text, "Seat");
    // The point lies half a unit above the driver's place, not at the centre of the seat trigger.
    EXPECT_EQ(button->worldPoint(), boat->SitPoint() + Vector3(0, 0.5f, 0));

    Tap();
    EXPECT_TRUE(boat->IsUnderControl());
    EXPECT_FALSE(detector->gameObject().activeSelf()) << "the detector's own body is seated";
    EXPECT_EQ(detector->transform().parent(), &boat->transform());
    EXPECT_FALSE(IsShown());
}

TEST_F(DetectorTest, SellerOffersTheBoatShopAtTheCentreOfItsVolume)
{
    MoveTo(-10);
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(button->_text->text, "See boats");
    EXPECT_EQ(button->_upText->text, "Boat seller");
    // The seller stands at (-10, 0, 0) and its volume is centred at (0, 1, 0), which gives (-10,
    // 1, 0).
    EXPECT_EQ(button->worldPoint(), Vector3(-10, 1, 0));

    Tap();
    EXPECT_TRUE(manager->BoatPopup->activeSelf());
    EXPECT_FALSE(IsShown());
}

TEST_F(DetectorTest, TheLastOfferWinsAndLeavingEitherHidesTheButton)
{
    // A second seller overlapping the seat.
    GameObject& stall = GameObject::Create("Stall");
    stall.SetTag("BoatSeller");
    stall.transform().SetPosition({11, 0, 0});
    stall.AddComponent<BoxCollider>().isTrigger = true;

    // At 9 the detector touches the seat but not the stall around x = 11, so the seat's offer
    // comes first.
    detector->transform().SetPosition({9, 0, 0});
    Step(2, kStep);
    ASSERT_EQ(button->_text->text, "Sit down");
    // At 10.6 it is inside both; the stall was entered last and replaces the offer.
    MoveTo(10.6f);
    EXPECT_EQ(button->_text->text, "See boats");

    // Out of the stall, still on the seat.
    MoveTo(9.5f);
    // The button is hidden although 9.5 is still within the seat: leaving one trigger does not
    // bring back the offer of the other.
    EXPECT_FALSE(IsShown());
}

TEST_F(DetectorTest, CollidersWithNeitherTagChangeNothing)
{
    GameObject& rock = GameObject::Create("Rock");
    rock.AddComponent<BoxCollider>().isTrigger = true;
    // An offer from elsewhere is shown first, so the test would notice if an untagged collider
    // replaced or hid it.
    manager->SetActiveInteractButton(
        true, [] {}, Vector3::zero(), "Buy", "Rod");

    // The rock lies at the origin: this move is made to touch it and the next one to leave it.
    MoveTo(0);
    EXPECT_TRUE(IsShown());
    MoveTo(3);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(button->_text->text, "Buy");
}

TEST_F(DetectorTest, SeatOfNoBoatIsNamedInAnErrorLineAndOffersNothing)
{
    GameObject& loose = GameObject::Create("Loose seat");
    loose.SetTag("BoatSitTrigger");
    // Ten units along z keep the loose seat clear of the boat and the seller.
    loose.transform().SetPosition({0, 0, 10});
    loose.AddComponent<BoxCollider>().isTrigger = true;

    detector->transform().SetPosition({0, 0, 10});
    Step(2, kStep);
    EXPECT_FALSE(IsShown());
    EXPECT_TRUE(log.Contains(LogType::Error, "The seat Loose seat belongs to no boat"));
}

TEST_F(DetectorTest, BodyBelowTheWorldComesBackAtHeightOneWithNoSpeed)
{
    struct Case
    {
        float height;
        bool putBack;
    };
    // The limit is exclusive: at exactly -5 the body stays, at -5.01 it is put back. Only the
    // height becomes 1; x and z remain 3 and -4.
    for (const Case c : {Case{-5.0f, false}, Case{-5.01f, true}, Case{-300.0f, true}}) {
        detector->transform().SetPosition({3, c.height, -4});
        rb->SetVelocity({0, 0, 0});
        Step(1, kStep);
        if (c.putBack) {
            EXPECT_EQ(detector->transform().position(), Vector3(3, 1, -4)) << c.height;
            EXPECT_EQ(rb->velocity(), Vector3::zero()) << c.height;
        } else {
            EXPECT_EQ(detector->transform().position(), Vector3(3, -5, -4)) << c.height;
        }
    }
}
} // namespace
