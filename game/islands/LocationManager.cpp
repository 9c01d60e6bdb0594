/*
 * Keeps two separate views of where the player is. Trigger contacts reported by `Location` update
 * the stored state, raise the change event, show a toast and send analytics, while `GetCurrentId`
 * and `GetCurrentLocation` ignore that state and query the volumes afresh.
 */
#include "game/islands/LocationManager.h"

#include "game/islands/Location.h"
#include "game/main/BoatValues.h"
#include "game/sdks/Analytics.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"

void LocationManager::PlayerEnterLocation(Location& location)
{
    // Several colliders can enter the same island, such as the player and then the boat; repeats
    // are dropped so that the toast and analytics fire once.
    if (_isPlayerInsideLocation && _currentLocation == &location)
        return;
    _currentLocation = location;
    _isPlayerInsideLocation = true;
    OnLocationStateChanged.Invoke();
    ShowToast(location.Title);
    Analytics::IslandCome(location.Title, BoatValues::SpawnedBoat);
}

void LocationManager::PlayerExitLocation(Location& location)
{
    if (!_isPlayerInsideLocation && !_currentLocation)
        return;
    _currentLocation = nullptr;
    // The state changes before the event because listeners read it back through
    // `IsPlayerInsideLocation`.
    _isPlayerInsideLocation = false;
    OnLocationStateChanged.Invoke();
    ShowToast("Ocean");
    Analytics::IslandLeft(location.Title, BoatValues::SpawnedBoat);
}

int LocationManager::GetCurrentId() const
{
    const Location* location = GetCurrentLocation();
    return location != nullptr ? location->LocationID : -1;
}

Location* LocationManager::GetCurrentLocation() const
{
    // List order decides when volumes overlap: the first match wins.
    for (const Ref<Location>& location : _locations) {
        int id = 0;
        if (location && location->IsPlayerInsideLocation(id))
            return location.get();
    }
    return nullptr;
}

void LocationManager::ShowToast(const std::string& text)
{
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->WarningText)
        ui->WarningText->Show(text);
}
