/*
 * Gathers the state at the end of a run into one JSON object and writes it to a file. Write takes
 * values from the save record, from live scene objects and from the collected analytics events,
 * with a small helper for most parts. The engine must still be up when it is called, since the
 * helpers search the current scene. A part the scene lacks becomes null, false or an empty list,
 * so the top-level keys are the same in every report.
 */
#include "app/game/RunReport.h"

#include "engine/analytics/MemoryAnalyticsSink.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/storage/JsonUtility.h"
#include "game/boat/Boat.h"
#include "game/bots/BotController.h"
#include "game/bots/BotManager.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/main/SaveManager.h"
#include "game/tutorial/TutorialManager.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/player/PlayerController.h"
#include "kit/player/RagdollHelper.h"
#include "kit/weapon/WeaponBase.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace {
using Json = nlohmann::ordered_json;

// Starting from array() makes an empty list come out as []; a default Json would be null.
Json FishList(const std::vector<SaveData::FishData>& fishes)
{
    Json list = Json::array();
    for (const auto& fish : fishes)
        list.push_back({{"id", fish.Id}, {"weight", JsonUtility::ToJsonValue(fish.Weight)}});
    return list;
}

Json Point(const Vector3& point)
{
    return {{"x", JsonUtility::ToJsonValue(point.x)},
            {"y", JsonUtility::ToJsonValue(point.y)},
            {"z", JsonUtility::ToJsonValue(point.z)}};
}

// The name of each layer's current state.
Json AnimatorStates(const Animator& animator)
{
    Json states = Json::array();
    const auto& controller = animator.runtimeAnimatorController();
    // Without a controller the loop does not run and the list stays empty.
    for (int layer = 0; controller && layer < animator.layerCount(); ++layer) {
        // The animator gives only the hash of the playing state, so each state name of the layer
        // is hashed and compared to find the name again.
        const int playing = animator.GetCurrentAnimatorStateInfo(layer).shortNameHash;
        // Stays null when no name matches. The entry is still added, so the position in the list
        // remains the layer's number.
        Json name = nullptr;
        for (const AnimatorController::State& state : controller->layers[layer].states)
            if (Animator::StringToHash(state.name) == playing)
                name = state.name;
        states.push_back(std::move(name));
    }
    return states;
}

// The ragdoll helper's state by its member's name.
Json RagdollState(const Gaitwerk::Player::HumanoidCore& core)
{
    using State = Gaitwerk::Player::RagdollHelper::RagdollState;
    // A body without a ragdoll helper gives null, as does a state outside the three cases below.
    if (!core.ragdollHelper)
        return nullptr;
    switch (core.ragdollHelper->state) {
    case State::animated:
        return "animated";
    case State::ragdolled:
        return "ragdolled";
    case State::blendToAnim:
        return "blendToAnim";
    }
    return nullptr;
}

// Null means that the body has no health component, which keeps it apart from a health of 0.
Json Health(const Gaitwerk::Player::HumanoidCore& core)
{
    const auto* health = core.GetComponent<Gaitwerk::Player::HumanoidHealth>();
    return health != nullptr ? Json(health->GetHealth()) : Json(nullptr);
}

// The names of the weapons carried, in the inventory's order.
Json Weapons(const Gaitwerk::Player::HumanoidCore& core)
{
    Json names = Json::array();
    // Empty slots are left out, so a place in this list is not a slot number: three slots with the
    // middle one empty give two names.
    if (const auto* inventory = core.GetComponent<Gaitwerk::Player::HumanoidInventory>())
        for (const auto& weapon : inventory->weapons)
            if (weapon)
                names.push_back(weapon->weapon);
    return names;
}

// Follows controller, core and animator in turn, and one missing link makes the whole player null.
// The position is that of the animator's transform, not the controller's.
Json PlayerState()
{
    const Gaitwerk::Player::PlayerController* controller = Gaitwerk::Player::PlayerController::Instance();
    const Gaitwerk::Player::HumanoidCore* core =
        controller != nullptr ? controller->humanoidCore.get() : nullptr;
    const Animator* animator = core != nullptr ? core->playerAnimator.get() : nullptr;
    if (animator == nullptr)
        return nullptr;
    return {{"position", Point(animator->transform().position())},
            {"grounded", core->grounded},
            {"swimming", core->isSwimming},
            {"crouching", core->crouch},
            {"animatorStates", AnimatorStates(*animator)},
            {"ragdollState", RagdollState(*core)},
            {"health", Health(*core)},
            {"weapons", Weapons(*core)}};
}

Json CameraState()
{
    // Without a main camera the value is null. Both branches are spelled as Json because the
    // conditional needs one common type.
    const Camera* camera = Camera::main();
    return camera != nullptr ? Json{{"position", Point(camera->transform().position())}} : Json(nullptr);
}

// The scene's one component of the type, looked up quietly: a scene may have none (the kit range
// has no islands or tutorial), and the singletons' own lookup would log that.
template <typename T>
const T* FindInScene()
{
    // If the scene holds several, the first one found is used.
    const std::vector<T*> found = Engine::Current().FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}

Json CurrentIsland()
{
    // Null stands for two cases: a scene without a location manager, and a manager that has no
    // current location.
    const LocationManager* manager = FindInScene<LocationManager>();
    const Location* location = manager != nullptr ? manager->CurrentLocation() : nullptr;
    return location != nullptr ? Json(location->Title) : Json(nullptr);
}

// The shown bots and the state each of them is in.
Json BotsState()
{
    Json states = Json::array();
    // Bots are collected over all managers. The search may return managers whatever their state,
    // so each bot is tested for being active itself.
    for (const BotManager* manager : Engine::Current().FindObjectsOfType<BotManager>(true))
        for (const Ref<BotController>& bot : manager->Bots())
            if (bot && bot->gameObject().activeInHierarchy())
                states.push_back(BotController::StateName(bot->CurrentState()));
    // A braced list is evaluated from left to right, so the count is read before the list is moved
    // out. With the two entries swapped, "shown" would be 0.
    return {{"shown", states.size()}, {"states", std::move(states)}};
}

// The running tutorial's state by its name, else the record's (a completed or unstarted scene).
Json TutorialProgress()
{
    // The live state counts only while the tutorial is active and the record is not Complete. Once
    // the record says Complete, that is reported even if the component is still running.
    if (const TutorialManager* tutorial = FindInScene<TutorialManager>())
        if (tutorial->isActiveAndEnabled() && SaveManager::Data().TutorialState != ::TutorialState::Complete)
            return TutorialManager::StateName(tutorial->tutorialState());
    return TutorialManager::StateName(SaveManager::Data().TutorialState);
}

bool IsDriving()
{
    // A scene without a boat counts as not driving.
    const Boat* boat = Boat::Instance();
    return boat != nullptr && boat->IsUnderControl();
}
} // namespace

bool RunReport::Write(const std::filesystem::path& path, const MemoryAnalyticsSink& events)
{
    const SaveData& data = SaveManager::Data();
    // Begins as null and turns into an object at the first key. The ordered type keeps the keys in
    // the order they are set here, so reports of two runs compare line by line.
    Json report;
    report["money"] = data.money;
    report["fishes"] = FishList(data.fishes);
    report["catchedFishes"] = FishList(data.catchedFishes);
    report["currentIsland"] = CurrentIsland();
    report["player"] = PlayerState();
    report["camera"] = CameraState();
    report["currentRod"] = data.currentRod;
    report["rods"] = data.rods;
    report["boats"] = data.boats;
    report["driving"] = IsDriving();
    report["tutorialState"] = TutorialProgress();
    report["bots"] = BotsState();
    Json sent = Json::array();
    // An event holds its parameters as JSON text. Parsing them nests them as values, where the
    // bare text would end up as one quoted string.
    for (const auto& event : events.events())
        sent.push_back({{"name", event.name}, {"parameters", Json::parse(event.parameters, nullptr, false)}});
    report["events"] = std::move(sent);

    std::ofstream file(path);
    file << report.dump(2) << '\n';
    // A file that could not be opened leaves the stream failed and the output above without
    // effect, so this one test covers opening too.
    if (!file) {
        std::cerr << "fishing: cannot write the report " << path << "\n";
        return false;
    }
    return true;
}
