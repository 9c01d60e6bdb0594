/*
 * Shared ground for the bottom panel, slot, fish library and rod popup tests. Members build the
 * canvas first; the constructor then fills the configuration tables, registers a fish model,
 * connects the fishing controller and runs one step. Tests act through the press helper and read
 * the result through the small state queries. The tables hold deliberate gaps and extremes that
 * single tests rely on.
 */
#pragma once

#include "content/ui/BottomPanelBuilder.h"
#include "content/ui/MainCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/storage/JsonUtility.h"
#include "game/boat/Boat.h"
#include "game/configs/Configs.h"
#include "game/fishing/FishingController.h"
#include "game/ui/UIManager.h"
#include "game/ui/bottompanel/BottomPanel.h"
#include "game/ui/bottompanel/BottomSlot.h"
#include "game/ui/rodpopup/FishLibPopup.h"
#include "game/ui/rodpopup/RodPopup.h"
#include "tests/support/GameFixture.h"

#include <memory>
#include <vector>

// A boat that someone is driving, as boarding leaves it.
class DrivenBoat : public Boat
{
public:
    // Sets the flag inherited from the boat directly, so no player or boarding step is needed.
    DrivenBoat() { _isUnderControl = true; }
};

// The main canvas with its bottom panel and popups, the configuration tables, and a bare fishing
// controller whose fish models come from one small template; the scene has started.
class BottomTest : public GameFixture
{
protected:
    static constexpr const char* kFishModel = "Prefabs/Fish/model";

    BottomTest()
    {
        Configs& configs = GameObject::Create("Configs").AddComponent<Configs>();
        configs.RodConfig = std::make_shared<RodConfig>();
        configs.FishConfig = std::make_shared<FishConfig>();
        configs.RareConfig = std::make_shared<RareConfig>();
        // The weight limits cover the three cases of the popup's text: 5 is a plain limit, -1
        // means none, and 0 is a real limit of zero. Changing a row breaks tests that compare
        // these texts.
        JsonUtility::FromJsonOverwrite(R"({"_rodDatas":[
            {"Id":"rod_1","Name":"Bamboo","Desc":"Light","BaitSpeed":10,"Luck":2.5,"Stability":5,
             "Resilience":0,"WeightMax":5,"Icon":"Icons/rod_1"},
            {"Id":"rod_2","Name":"Golden","WeightMax":-1},
            {"Id":"rod_3","Name":"Toy","WeightMax":0}]})",
                                       *configs.RodConfig);
        JsonUtility::FromJsonOverwrite(R"({"_fishDatas":[
            {"Id":"fish_a","Name":"Sardine","Rare":"common","Icon":"Icons/a","Prefab":"Prefabs/Fish/model"},
            {"Id":"fish_b","Name":"Tuna","Rare":"epic","Icon":"Icons/b","Prefab":"Prefabs/Fish/model"},
            {"Id":"fish_c","Name":"Cod","Rare":"rare","Icon":"Icons/c","Prefab":"Prefabs/Fish/model"}]})",
                                       *configs.FishConfig);
        // There is no row for "rare", the rarity of fish_c; the test of an unknown rarity depends
        // on that gap.
        JsonUtility::FromJsonOverwrite(R"({"datas":[
            {"Id":"common","Color":{"r":0.5,"g":0.5,"b":0.5,"a":1}},
            {"Id":"epic","Color":{"r":0.6,"g":0.2,"b":0.9,"a":1}}]})",
                                       *configs.RareConfig);
        // Registered under the same path that the three fish rows name as their prefab, so holding
        // a fish can find a model.
        Resources::Register(kFishModel, Template("FishModel", []() -> GameObject& {
                                return GameObject::Create("FishModel");
                            }));

        GameObject& player = GameObject::Create("Player");
        controller = &player.AddComponent<FishingController>();
        // The parent for held fish is set before the step below, in which the scene starts.
        controller->_fishHands = GameObject::Create("FishHands", &player.transform()).transform();
        BottomPanelBuilder::ConnectFishingController(manager, *controller);
        Step();
    }

    // A press of the slot's button, as a tap or the tutorial gives it.
    static void Press(const Ref<BottomSlot>& slot) { slot->_button->onClick.Invoke(); }
    // A slot counts as open when its frame is active; the slot's own object may be active while it
    // is closed.
    static bool IsOpen(const Ref<BottomSlot>& slot) { return slot->_activeFrame->activeSelf(); }

    // Uses at(), so an index beyond the slots throws instead of reading past the end.
    BottomSlot& FishSlot(size_t index) const { return *panel._fishesSlot.at(index); }
    bool HasFishInHands() const { return controller->currentFishInHands() != nullptr; }
    bool IsRodPopupShown() const { return manager.RodPopup->gameObject().activeSelf(); }
    bool IsFishLibShown() const { return manager.FishLibPopup->gameObject().activeSelf(); }

    // The entries of a popup list that are not going away this frame.
    template <typename T>
    static std::vector<T*> Entries(const Transform& content)
    {
        // A rebuilt list can still contain its old entries until the next step, since destruction
        // is deferred. Skipping those lets a test read the new list in the same frame.
        std::vector<T*> entries;
        for (Transform* child : content.children())
            if (!child->gameObject().IsDestroyRequested())
                entries.push_back(child->gameObject().GetComponent<T>());
        return entries;
    }

    // Initialised before the constructor body and in the order of declaration: the canvas must
    // exist before the panel is looked up in it, and both before the controller is connected.
    UIManager& manager = MainCanvas::Build();
    BottomPanel& panel = *manager.GetComponentInChildren<BottomPanel>(true);
    FishingController* controller = nullptr;
};
