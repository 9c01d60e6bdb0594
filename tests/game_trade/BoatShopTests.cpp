/*
 * Checks the boat shop from the list of entries to the launched boat. The fixture fills the boat
 * table from JSON, registers the templates, and wires a popup, an island and a player. The first
 * press on an entry buys the boat and leaves the popup open; a press on an owned entry launches it
 * at the island's spawn point and closes the popup. Results are read from the entry texts, the
 * save data, the toast, the log and the live boats, and refused actions must leave the earlier
 * state as it was.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boat/Boat.h"
#include "game/configs/Configs.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/main/BoatValues.h"
#include "game/main/GameValues.h"
#include "game/main/SaveManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "game/ui/boatpopup/BoatPopup.h"
#include "game/ui/boatpopup/BoatSlot.h"
#include "tests/game_trade/ShopFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {
constexpr const char* kSlotTemplate = "Prefabs/UI/TestBoatSlot";
constexpr float kStep = 0.02f;

// Builds one list entry with its parts already assigned, standing in for a prefab. It is handed to
// Template as a builder, so it takes no arguments and returns the root object.
GameObject& BuildSlot()
{
    GameObject& entry = GameObject::Create("BoatSlot");
    BoatSlot& slot = entry.AddComponent<BoatSlot>();
    // Captures the entry by reference, which is fine because the lambda is used only inside this
    // function.
    const auto label = [&entry](const char* name) -> Ref<Text> {
        return GameObject::Create(name, &entry.transform()).AddComponent<Text>();
    };
    slot._icon = GameObject::Create("Icon", &entry.transform()).AddComponent<Image>();
    GameObject& button = GameObject::Create("BuyButton", &entry.transform());
    slot._buyButton = button.AddComponent<Button>();
    slot._buyButtonText = GameObject::Create("Text", &button.transform()).AddComponent<Text>();
    slot._name = label("Name");
    slot._description = label("Description");
    slot._speedText = label("Speed");
    slot._steeringText = label("Steering");
    slot._accelerationText = label("Acceleration");
    return entry;
}

// A boat as its template holds it: a kinematic body that the boat drives once someone sits in it.
GameObject& BuildBoat()
{
    GameObject& object = GameObject::Create("Boat");
    auto& body = object.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    object.AddComponent<Boat>();
    return object;
}

// The boat popup on the canvas, the boat table, one island with its spawn point and the player
// standing on it.
class BoatShopTest : public ShopFixture
{
protected:
    BoatShopTest()
    {
        Configs& configs = GameObject::Create("Configs").AddComponent<Configs>();
        configs.BoatConfig = std::make_shared<BoatConfig>();
        // The third row leaves out the description, driving values and icon, and names a template
        // that is registered nowhere. It serves the tests for incomplete rows and failed launches.
        JsonUtility::FromJsonOverwrite(R"({"_boatDatas":[
            {"Id":"boat_1","Name":"Rowboat","Desc":"Slow","Price":500,"Speed":6,"Acceleration":2.5,
             "Steering":40,"Prefab":"Prefabs/Boats/test","Icon":"Icons/Boats/boat_1"},
            {"Id":"boat_2","Name":"Motorboat","Desc":"Quick","Price":2500,"Speed":12,"Acceleration":4,
             "Steering":60,"Prefab":"Prefabs/Boats/test","Icon":"Icons/Boats/boat_2"},
            {"Id":"boat_3","Name":"Raft","Price":10,"Prefab":"Prefabs/Boats/none"}]})",
                                       *configs.BoatConfig);
        // Both templates must be registered before they are asked for: the slot template is loaded
        // a few lines below, the boat template when a boat is launched.
        Resources::Register("Prefabs/Boats/test", Template("TestBoat", &BuildBoat));
        Resources::Register(kSlotTemplate, Template("BoatSlot", &BuildSlot));

        GameObject& popupObject = GameObject::Create("BoatPopup", &Canvas());
        // The popup stays inactive while its references are assigned, so nothing that runs on
        // activation can find them empty. Tests activate it through Open.
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<BoatPopup>();
        popup->_boatSlotPrefab = Resources::Load(kSlotTemplate);
        content = &GameObject::Create("Content", &popupObject.transform()).transform();
        popup->_content = *content;
        // Left over from laying the popup out; the list replaces it.
        GameObject::Create("Placeholder", content);
        close = &GameObject::Create("Close", &popupObject.transform()).AddComponent<Button>();
        popup->_closeButton = *close;
        manager->BoatPopup = popupObject;

        GameObject& islandObject = GameObject::Create("Island");
        auto& volume = islandObject.AddComponent<BoxCollider>();
        volume.isTrigger = true;
        // Centred on the origin, the volume reaches 10 along x and z. The player at the origin is
        // inside it, while the spawn point at x = 14 lies outside.
        volume.size = {20, 10, 20};
        island = &islandObject.AddComponent<Location>();
        island->Title = "Sunny Bay";
        island->Collider = volume;
        spawnPoint = &GameObject::Create("BoatSpawnPoint", &islandObject.transform()).transform();
        spawnPoint->SetPosition({14, 0, 3});
        // A turned spawn point lets the launch test tell a copied rotation from the default one.
        spawnPoint->SetRotation(Quaternion::Euler(0, 90, 0));
        island->BoatSpawnPoint = *spawnPoint;
        auto& locations = GameObject::Create("Locations").AddComponent<LocationManager>();
        locations._locations.emplace_back(*island);

        GameObject& body = GameObject::Create("Player");
        body.SetTag("Player");
        body.AddComponent<Rigidbody>().isKinematic = true;
        body.AddComponent<CapsuleCollider>();
        player = &body.transform();
        Step();
    }

    // The Step after activation gives the popup a frame to build its list, so the entries can be
    // read once this returns.
    void Open()
    {
        manager->BoatPopup->SetActive(true);
        Step();
    }

    // Opens the popup and presses the entry's button; the launched boat, if any, has started.
    void Choose(size_t entry)
    {
        Open();
        Press(Slot(entry));
        Step();
    }

    // The boats of the table that these entries show, owned; the first launched.
    Boat* OwnAndLaunchFirst(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids)
            BoatValues::BuyBoat(id);
        Choose(0);
        return Boat::Instance();
    }

    // Destruction is only requested at first, so a child that is going away can still hang under
    // the content. Skipping such children keeps the placeholder out of the list.
    std::vector<BoatSlot*> Slots() const
    {
        std::vector<BoatSlot*> slots;
        for (Transform* child : content->children())
            if (!child->gameObject().IsDestroyRequested())
                slots.push_back(child->GetComponent<BoatSlot>());
        return slots;
    }

    BoatSlot& Slot(size_t index) const { return *Slots().at(index); }
    static void Press(BoatSlot& slot) { slot.BuyButton()->onClick.Invoke(); }
    static std::string ButtonText(const BoatSlot& slot) { return slot._buyButtonText->text; }
    bool IsOpen() const { return manager->BoatPopup->activeSelf(); }

    // Passing true includes inactive boats as well. Boats already marked for destruction are left
    // out, so the result can be checked right after a launch, without waiting for a frame.
    std::vector<Boat*> Boats() const
    {
        std::vector<Boat*> live;
        for (Boat* boat : engine->FindObjectsOfType<Boat>(true))
            if (!boat->gameObject().IsDestroyRequested())
                live.push_back(boat);
        return live;
    }

    std::vector<std::string> Purchases() const { return Sent("boat_buy"); }

    BoatPopup* popup = nullptr;
    Transform* content = nullptr;
    Button* close = nullptr;
    Location* island = nullptr;
    Transform* spawnPoint = nullptr;
    Transform* player = nullptr;
};

TEST_F(BoatShopTest, PopupListsEveryBoatOfTheTableInOrderWithItsTexts)
{
    // Owning only the middle boat puts both button texts in one list: a price for the first entry
    // and "Spawn" for the second.
    BoatValues::BuyBoat("boat_2");
    Open();

    ASSERT_EQ(Slots().size(), 3u);
    const BoatSlot& rowboat = Slot(0);
    EXPECT_EQ(rowboat._name->text, "Rowboat");
    EXPECT_EQ(rowboat._description->text, "Slow");
    // The numbers are printed in their shortest form: 6 has no decimals and 2.5 keeps just one.
    EXPECT_EQ(rowboat._speedText->text, "Speed: 6S/ps");
    EXPECT_EQ(rowboat._steeringText->text, "Steering control: 40");
    EXPECT_EQ(rowboat._accelerationText->text, "Acceleration: 2.5c/c");
    EXPECT_EQ(rowboat._icon->sprite->name, "Icons/Boats/boat_1");
    EXPECT_EQ(ButtonText(rowboat), "500$");
    EXPECT_EQ(ButtonText(Slot(1)), "Spawn");
    EXPECT_EQ(Slot(2)._name->text, "Raft");
}

TEST_F(BoatShopTest, OwnedBoatTheTableDoesNotHaveIsNamedInAnErrorLineAndStaysOwned)
{
    // The save may hold an id that the table lacks. The list keeps its three entries, and the
    // purchase is not dropped from the save.
    BoatValues::BuyBoat("boat_9");
    Open();
    EXPECT_EQ(Slots().size(), 3u);
    EXPECT_TRUE(log.Contains(LogType::Error, "No boat data for boat_9"));
    EXPECT_TRUE(BoatValues::IsBought("boat_9"));
}

TEST_F(BoatShopTest, CloseButtonHidesThePopupAndTheListIsBuiltOnce)
{
    Open();
    const std::vector<BoatSlot*> first = Slots();
    close->onClick.Invoke();
    EXPECT_FALSE(IsOpen());

    Open();
    // Compares the pointers, not the texts, so a list that was rebuilt with equal contents would
    // not pass.
    EXPECT_EQ(Slots(), first);
}

TEST_F(BoatShopTest, BuyingWithMoneyEqualToThePriceBuysAndTheEntryThenReadsSpawn)
{
    // Exactly the price of boat_1, so the check for enough money has to accept equality and leave
    // 0.
    GameValues::AddMoney(500);
    Open();

    Press(Slot(0));

    EXPECT_EQ(SaveManager::Data().money, 0);
    EXPECT_TRUE(BoatValues::IsBought("boat_1"));
    EXPECT_EQ(ButtonText(Slot(0)), "Spawn");
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(Boats().empty()) << "buying launches nothing";
    EXPECT_EQ(Purchases(), std::vector<std::string>{R"({"boat":"boat_1","days since reg":"0"})"});

    // Bought on this visit, still for launching on the next one.
    manager->BoatPopup->SetActive(false);
    Open();
    EXPECT_EQ(ButtonText(Slot(0)), "Spawn");
}

TEST_F(BoatShopTest, TooLittleMoneyChangesNothing)
{
    // One short of the price of 500, the nearest amount that must be refused.
    GameValues::AddMoney(499);
    Open();
    // Taken after the money was added, this text holds the whole save, so a change to any saved
    // field by the refused purchase shows up, not just one to the money.
    const std::string record = JsonUtility::ToJson(SaveManager::Data());

    Press(Slot(0));

    EXPECT_EQ(toast->text, "Need more money!");
    EXPECT_EQ(JsonUtility::ToJson(SaveManager::Data()), record);
    EXPECT_EQ(ButtonText(Slot(0)), "500$");
    EXPECT_TRUE(Purchases().empty());
}

TEST_F(BoatShopTest, LaunchingAnOwnedBoatPutsAFreshOneAtTheSpawnPointWithItsRow)
{
    BoatValues::BuyBoat("boat_1");
    // The balance covers the price of 500, so a second charge would go through and be seen here as
    // 500 left.
    GameValues::AddMoney(1000);
    Open();

    Press(Slot(0));

    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(SaveManager::Data().money, 1000) << "an owned boat is never charged again";
    // Checked before any Step: the boat exists and is placed within the press itself, while
    // Boat::Instance() is compared only after a frame.
    ASSERT_EQ(Boats().size(), 1u);
    Boat& boat = *Boats().front();
    EXPECT_EQ(boat.transform().position(), spawnPoint->position());
    EXPECT_LT(Quaternion::Angle(boat.transform().rotation(), spawnPoint->rotation()), 0.01f);
    EXPECT_EQ(BoatValues::SpawnedBoat.value_or(""), "boat_1");
    Step();
    EXPECT_EQ(Boat::Instance(), &boat) << "once it has started";

    // The row's driving values: 2.5 a second towards 6.
    boat.Sit(GameObject::Create("Body").transform());
    boat.moveAxis = {0, 0, 1};
    // 50 steps of 0.02 s make one second. At 2.5 a second the speed reaches 2.5, still below the
    // row's limit of 6, so the acceleration alone decides the result.
    Step(50, kStep);
    EXPECT_NEAR(boat.GetComponent<Rigidbody>()->velocity().magnitude(), 2.5f, 1e-3f);
}

TEST_F(BoatShopTest, LaunchingTheSameOrAnotherBoatReplacesTheBoatLaunchedBefore)
{
    Boat* first = OwnAndLaunchFirst({"boat_1", "boat_2"});
    // Moves the boat off the spawn point, so a boat that was merely kept would fail the position
    // check below.
    first->transform().SetPosition({40, 0, 40});

    // The first round launches the same boat again, the second a different one. Each round then
    // keeps the new boat as the one that the next launch must replace.
    for (size_t entry : {0u, 1u}) {
        Choose(entry);
        ASSERT_EQ(Boats().size(), 1u) << entry;
        EXPECT_NE(Boat::Instance(), first) << entry;
        EXPECT_EQ(Boat::Instance()->transform().position(), spawnPoint->position()) << entry;
        first = Boat::Instance();
        first->transform().SetPosition({40, 0, 40});
    }
    EXPECT_EQ(BoatValues::SpawnedBoat.value_or(""), "boat_2");
}

TEST_F(BoatShopTest, LaunchWithNoIslandUnderThePlayerIsRefusedBeforeAnythingChanges)
{
    Boat* first = OwnAndLaunchFirst({"boat_1", "boat_2"});
    // The volume ends at x = 10, so at 60 the player stands on no island. Open steps a frame
    // before the button is pressed.
    player->SetPosition({60, 0, 0});
    Choose(1);

    EXPECT_EQ(toast->text, "Stand on an island to launch your boat");
    EXPECT_TRUE(IsOpen());
    // Compares with the very same object: the old boat must not be removed before the launch is
    // known to be possible.
    EXPECT_EQ(Boats(), std::vector<Boat*>{first});
    EXPECT_EQ(BoatValues::SpawnedBoat.value_or(""), "boat_1");
}

TEST_F(BoatShopTest, BoatWhoseTemplateIsMissingIsNotLaunchedAndNamedInAnErrorLine)
{
    Boat* first = OwnAndLaunchFirst({"boat_1", "boat_3"});
    // Entry 2 is the raft, which is owned here, so the press goes to launching and fails on its
    // template. The boat from before and its recorded id must both survive.
    Choose(2);

    EXPECT_TRUE(log.Contains(LogType::Error, "No boat template Prefabs/Boats/none for boat_3"));
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Boats(), std::vector<Boat*>{first});
    EXPECT_EQ(BoatValues::SpawnedBoat.value_or(""), "boat_1");
}
} // namespace
