/*
 * Shows and hides a pool of bots as the player enters and leaves islands. Each location change
 * leads to ActivateBots or HideBots; activation draws a count, grows the pool up to it, then
 * places and shows that many bots and hides the rest. Bots are reused between islands, so their
 * own enabling code has to reset them.
 */
#include "game/bots/BotManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/bots/BotController.h"
#include "game/bots/LocationBotPoints.h"
#include "game/bots/Shape.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"

#include <algorithm>
#include <limits>

namespace {
constexpr float kSpawnRayHeight = 100.0f;
} // namespace

void BotManager::Start()
{
    if (LocationManager* locations = LocationManager::Instance())
        locations->OnLocationStateChanged.Add(this, &BotManager::LocManager_OnLocationStateChanged);
}

void BotManager::LocManager_OnLocationStateChanged()
{
    const LocationManager* locations = LocationManager::Instance();
    if (locations != nullptr && locations->IsPlayerInsideLocation())
        ActivateBots();
    else
        HideBots();
}

void BotManager::ActivateBots()
{
    const Location* location = LocationManager::Instance()->CurrentLocation();
    if (location == nullptr || !location->BotPoints || !location->BotPoints->SpawnShape ||
        _botPrefab == nullptr) {
        Debug::LogWarning("BotManager: the island has no bot points or there is no bot template; no bots");
        HideBots();
        return;
    }
    // An island with its counts the wrong way round shows the smaller one.
    const int least = std::min(location->BotCount.first, location->BotCount.second);
    // The upper bound is exclusive, hence the + 1. Counts of 3 and 5 give 3, 4 or 5; counts of 5
    // and 3 give 3.
    const int count = Random::Range(least, location->BotCount.second + 1);
    while (static_cast<int>(_bots.size()) < count) {
        GameObject& bot = Instantiate(*_botPrefab, GetPosition(), Quaternion::identity());
        _bots.emplace_back(bot.GetComponent<BotController>());
    }
    for (size_t i = 0; i < _bots.size(); ++i) {
        if (!_bots[i])
            continue;
        const bool shown = static_cast<int>(i) < count;
        // The bot is moved before it is activated, so that a hidden one begins its new round from
        // the new place.
        if (shown)
            _bots[i]->transform().SetPosition(GetPosition());
        _bots[i]->gameObject().SetActive(shown);
    }
}

void BotManager::HideBots()
{
    for (const Ref<BotController>& bot : _bots)
        if (bot)
            bot->gameObject().SetActive(false);
}

// Relies on ActivateBots having checked the location, its bot points and the spawn shape. The ray
// finds the ground height first, because the mesh search takes the nearest point in space and a
// start far above or below could pick the wrong level.
Vector3 BotManager::GetPosition()
{
    const Location* location = LocationManager::Instance()->CurrentLocation();
    const Vector3 point = location->BotPoints->SpawnShape->GetRandomPointInside();
    RaycastHit hit;
    // A ray that hits nothing leaves the point where the area put it.
    const Vector3 ground =
        Physics::Raycast(point + Vector3::up() * kSpawnRayHeight, Vector3::down(), hit) ? hit.point : point;
    NavMeshHit onMesh;
    if (!NavMesh::SamplePosition(ground, onMesh, std::numeric_limits<float>::max(), NavMesh::AllAreas)) {
        Debug::LogWarning("BotManager: no navigation mesh under the spawn area");
        return ground;
    }
    return onMesh.position;
}
