/*
 * Builds a label for each entry of the manager's island list, then switches all of them together
 * whenever the manager reports that the player has come to or left an island.
 */
#include "game/islands/LocationNamePanel.h"

#include "engine/core/Template.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/islands/LocationNameWidget.h"

void LocationNamePanel::Start()
{
    LocationManager* manager = LocationManager::Instance();
    if (manager == nullptr || _widget == nullptr)
        return;
    for (const Ref<Location>& location : manager->Locations()) {
        LocationNameWidget* widget = Instantiate(*_widget, &transform()).GetComponent<LocationNameWidget>();
        _widgets.emplace_back(widget);
        // An empty island entry still gets a label, but no title or position is set on it.
        if (widget != nullptr && location)
            widget->SetLocation(*location);
    }
    manager->OnLocationStateChanged.Add(this, &LocationNamePanel::OnLocationStateChanged);
    // Applies the current state at once, since the event fires only on the next change.
    OnLocationStateChanged();
}

void LocationNamePanel::OnLocationStateChanged()
{
    const LocationManager* manager = LocationManager::Instance();
    if (manager == nullptr)
        return;
    for (const Ref<LocationNameWidget>& widget : _widgets)
        if (widget)
            widget->gameObject().SetActive(!manager->IsPlayerInsideLocation());
}
