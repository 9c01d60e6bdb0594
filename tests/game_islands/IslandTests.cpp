/*
 * Checks how walking or driving onto an island turns into a current location, a title toast, a
 * state event and analytics reports. The fixture sets two trigger volumes in a row, Bay and Pine,
 * with the player at sea to the left; tests move the player or a boat and step a few frames so
 * that physics can raise the enter and leave events. LocationManager keeps the stay built from
 * those events, while its GetCurrentId and GetCurrentLocation test the overlap afresh, and the two
 * can disagree.
 */
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/boat/Boat.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/islands/LocationNamePanel.h"
#include "game/islands/LocationNameWidget.h"
#include "game/main/BoatValues.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "tests/support/GameFixture.h"

namespace {
class IslandTest : public GameFixture
{
protected:
    IslandTest()
    {
        LayerMask::SetLayerName(10, "Boat");
        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>().transform().SetPosition({0, 30, -40});

        auto& ui = GameObject::Create("UI");
        auto& uiManager = ui.AddComponent<UIManager>();
        auto& toastObject = GameObject::Create("Toast");
        toast = &toastObject.AddComponent<WarningText>();
        toast->_text = toastObject.AddComponent<Text>();
        uiManager.WarningText = *toast;

        manager = &GameObject::Create("Locations").AddComponent<LocationManager>();
        // Volumes are 20 wide, so Bay spans x from -10 to 10 and Pine from 20 to 40. The order of
        // these calls is the order in the manager's list, which decides the overlap test and the
        // labels.
        bay = &AddIsland("Bay", 1, {0, 0, 0});
        pine = &AddIsland("Pine", 2, {30, 0, 0});

        auto& playerObject = GameObject::Create("Player");
        playerObject.SetTag("Player");
        auto& body = playerObject.AddComponent<Rigidbody>();
        // A kinematic body is not moved by gravity or contacts, so the player stays where a test
        // puts it.
        body.isKinematic = true;
        playerObject.AddComponent<CapsuleCollider>();
        player = &playerObject.transform();
        // Open sea, well outside both volumes, so every test begins without a stay.
        player->SetPosition({-40, 0, 0});
        // Counts each change of the stay, so that repeated or missing events show up even when the
        // final state is right.
        manager->OnLocationStateChanged.Add([this] { ++raised; });
    }

    Location& AddIsland(const std::string& title, int id, const Vector3& centre)
    {
        auto& object = GameObject::Create(title);
        object.transform().SetPosition(centre);
        auto& volume = object.AddComponent<BoxCollider>();
        volume.isTrigger = true;
        volume.size = {20, 10, 20};
        auto& location = object.AddComponent<Location>();
        location.Title = title;
        location.LocationID = id;
        location.Collider = volume;
        // Being a child of the island, the title point follows when a test moves the island.
        location.TitlePoint = GameObject::Create(title + " title", &object.transform()).transform();
        manager->_locations.emplace_back(location);
        return location;
    }

    void MoveTo(const Vector3& point)
    {
        player->SetPosition(point);
        // Setting the position raises nothing by itself; the triggers are worked out during the
        // frames stepped here.
        Step(3);
    }

    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const auto& event : analytics->events())
            names.push_back(event.name);
        return names;
    }

    LocationManager* manager;
    Location* bay;
    Location* pine;
    Transform* player;
    WarningText* toast;
    int raised = 0;
};

TEST_F(IslandTest, WalkingOntoAnIslandAndOffShowsTitleThenOceanAndReportsBoth)
{
    BoatValues::SpawnedBoat = "boat_2";
    MoveTo({0, 0, 0});
    EXPECT_TRUE(manager->IsPlayerInsideLocation());
    EXPECT_EQ(manager->CurrentLocation(), bay);
    EXPECT_EQ(toast->_text->text, "Bay");
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(EventNames(), std::vector<std::string>{"island_come"});
    EXPECT_EQ(analytics->events().back().parameters,
              R"({"location":"Bay","boat":"boat_2","days since reg":"0"})");

    // With no spawned boat the report must carry a JSON null, not an empty string. The island left
    // is still named as Bay although the toast already says Ocean.
    BoatValues::SpawnedBoat.reset();
    MoveTo({-40, 0, 0});
    EXPECT_FALSE(manager->IsPlayerInsideLocation());
    EXPECT_EQ(toast->_text->text, "Ocean");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"island_come", "island_left"}));
    EXPECT_EQ(analytics->events().back().parameters,
              R"({"location":"Bay","boat":null,"days since reg":"0"})");
}

TEST_F(IslandTest, SecondPlayerColliderOfTheSameBodyChangesNothing)
{
    auto& extra = player->gameObject().AddComponent<BoxCollider>();
    // The small box lies within the same body, so two colliders enter Bay together. They must
    // count as one arrival, with one event and one report.
    extra.size = {0.5f, 0.5f, 0.5f};
    MoveTo({0, 0, 0});
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(EventNames().size(), 1u);
}

TEST_F(IslandTest, UndrivenBoatHullDriftingInCountsForNothing)
{
    auto& hull = GameObject::Create("Hull");
    hull.SetLayer(10);
    hull.AddComponent<Rigidbody>().isKinematic = true;
    hull.AddComponent<BoxCollider>();
    // The hull has the boat layer and a moving body but no driver, so the layer alone must not
    // start a stay.
    hull.transform().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(raised, 0);
}

TEST_F(IslandTest, BoatCountsWhileThePlayerDrivesItAndNotOnceParked)
{
    GameObject& boatObject = GameObject::Create("Boat");
    boatObject.SetLayer(10);
    boatObject.transform().SetPosition({-40, 0, 20});
    auto& body = boatObject.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    // The hull, and a seat trigger that counts for nothing.
    GameObject& hull = GameObject::Create("Hull", &boatObject.transform());
    hull.SetLayer(10);
    hull.AddComponent<BoxCollider>().size = {2, 1, 4};
    GameObject& seat = GameObject::Create("Seat", &boatObject.transform());
    seat.SetLayer(10);
    seat.AddComponent<BoxCollider>().isTrigger = true;
    Boat& boat = boatObject.AddComponent<Boat>();
    Step();

    // From here the boat stands for the player: its hull entering and leaving Bay has to act as
    // the player's own collider would.
    boat.Sit(*player);
    boatObject.transform().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(manager->CurrentLocation(), bay);
    EXPECT_EQ(toast->_text->text, "Bay");
    boatObject.transform().SetPosition({-40, 0, 20});
    Step(3);
    // The seat trigger crosses the same border as the hull, so counting it would add to these two
    // reports.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"island_come", "island_left"}));

    // Getting out happens at sea, where it must not raise anything; the totals below are still
    // those of the drive.
    boat.GetOut();
    Step(3);
    boatObject.transform().SetPosition({30, 0, 0});
    Step(3);
    EXPECT_EQ(EventNames().size(), 2u) << "a parked boat drifting onto Pine";
    EXPECT_EQ(raised, 2);
}

TEST_F(IslandTest, OverlapTestAnswersFirstListedIslandHoldingThePlayer)
{
    EXPECT_EQ(manager->GetCurrentId(), -1);
    // No frame is stepped after this move. The answers below come from the player's position, not
    // from trigger events.
    player->SetPosition({30, 0, 0});
    EXPECT_EQ(manager->GetCurrentId(), 2);
    EXPECT_EQ(manager->GetCurrentLocation(), pine);
    int id = 0;
    EXPECT_FALSE(bay->IsPlayerInsideLocation(id));
    // The id is filled in even when the answer is false, so a caller has to go by the return value
    // and not by the id.
    EXPECT_EQ(id, 1);
}

TEST_F(IslandTest, LeavingAnOverlappedIslandEndsTheStayUntilTheNextEnter)
{
    // Pine now spans 5 to 25 and shares 5 to 10 with Bay. The three moves reach Bay alone, then
    // both, then Pine alone.
    pine->transform().SetPosition({15, 0, 0});
    MoveTo({-5, 0, 0});
    MoveTo({8, 0, 0});
    // The island entered last becomes the current one, without a leave report for Bay.
    EXPECT_EQ(manager->CurrentLocation(), pine);
    MoveTo({20, 0, 0});
    // Leaving Bay ends the stay even though Pine is current and still holds the player. The
    // manager does not fall back to an overlapped island, while the overlap test at the end still
    // finds Pine.
    EXPECT_FALSE(manager->IsPlayerInsideLocation());
    EXPECT_EQ(toast->_text->text, "Ocean");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"island_come", "island_come", "island_left"}));
    EXPECT_EQ(manager->GetCurrentId(), 2);
}

TEST_F(IslandTest, LabelsShowAtSeaAndAllHideOnAnIsland)
{
    auto& panelObject = UI::CreateObject("Labels").gameObject();
    auto& panel = panelObject.AddComponent<LocationNamePanel>();
    // The panel is given only a pointer to this template, so the local must stay alive through all
    // the steps below, in which labels are made again.
    const Template widget("Label", []() -> GameObject& {
        RectTransform& rect = UI::CreateObject("Label");
        auto& label = rect.gameObject().AddComponent<LocationNameWidget>();
        label._canvasGroup = rect.gameObject().AddComponent<CanvasGroup>();
        label._text = rect.gameObject().AddComponent<Text>();
        return rect.gameObject();
    });
    panel._widget = &widget;
    // Set before the first frame, so that the label has the island's own colour when it is read.
    bay->TitleColor = Color::yellow();
    Step();
    const auto labels = panelObject.GetComponentsInChildren<LocationNameWidget>();
    ASSERT_EQ(labels.size(), 2u);
    // Labels come in the order of the manager's list, Bay before Pine.
    EXPECT_EQ(labels[0]->_text->text, "Bay");
    EXPECT_EQ(labels[0]->_text->color, Color::yellow());
    MoveTo({0, 0, 0});
    EXPECT_TRUE(panelObject.GetComponentsInChildren<LocationNameWidget>().empty());
    MoveTo({-40, 0, 0});
    // Going back to sea must bring back exactly two labels, without leftovers from the first set.
    EXPECT_EQ(panelObject.GetComponentsInChildren<LocationNameWidget>().size(), 2u);
}
} // namespace
