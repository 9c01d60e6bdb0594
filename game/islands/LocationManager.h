#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/main/Singleton.h"

#include <vector>

class Location;

// The island registry: whether the player is on an island by the trigger contacts, and which island
// holds the player right now by a fresh overlap test.
class LocationManager : public Singleton<LocationManager>
{
public:
    void PlayerEnterLocation(Location& location);
    void PlayerExitLocation(Location& location);

    // LocationID of the first island whose volume holds the player, -1 when none does.
    int GetCurrentId() const;
    Location* GetCurrentLocation() const;

    const std::vector<Ref<Location>>& Locations() const { return _locations; }
    bool IsPlayerInsideLocation() const { return _isPlayerInsideLocation; }
    Location* CurrentLocation() const { return _currentLocation.get(); }

    Event<> OnLocationStateChanged;

    std::vector<Ref<Location>> _locations;

private:
    static void ShowToast(const std::string& text);

    bool _isPlayerInsideLocation = false;
    Ref<Location> _currentLocation;
};
