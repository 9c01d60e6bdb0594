/*
 * Turns contacts with the island's trigger volume into enter and exit calls on `LocationManager`,
 * and answers separately, by a physics query, whether the player is inside at this moment.
 */
#include "game/islands/Location.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/boat/Boat.h"
#include "game/islands/LocationManager.h"

void Location::OnTriggerEnter(::Collider& other)
{
    if (!CountsAsPlayer(other))
        return;
    if (LocationManager* manager = LocationManager::Instance())
        manager->PlayerEnterLocation(*this);
}

void Location::OnTriggerExit(::Collider& other)
{
    if (!CountsAsPlayer(other))
        return;
    if (LocationManager* manager = LocationManager::Instance())
        manager->PlayerExitLocation(*this);
}

bool Location::CountsAsPlayer(const ::Collider& other)
{
    if (other.CompareTag("Player"))
        return true;
    // A boat stands in for the player only through its solid colliders and only while it is under
    // control, so an idle boat touching the island reports nothing.
    if (other.gameObject().layer() != LayerMask::NameToLayer("Boat") || other.isTrigger)
        return false;
    const Boat* boat = other.GetComponentInParent<Boat>();
    return boat != nullptr && boat->IsUnderControl();
}

bool Location::IsPlayerInsideLocation(int& id) const
{
    // Set before any early return, so the id is valid even when the answer is false.
    id = LocationID;
    if (!Collider)
        return false;
    const Bounds box = Collider->bounds();
    const auto found =
        Physics::OverlapBox(box.center, box.extents, Collider->transform().rotation(), Physics::kAllLayers);
    // Unlike the trigger path, a controlled boat does not count here; a "Player"-tagged collider
    // must itself overlap the box.
    for (const ::Collider* collider : found)
        if (collider->CompareTag("Player"))
            return true;
    return false;
}
