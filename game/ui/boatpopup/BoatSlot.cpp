/*
 * Shows one row of the boat table and acts on its button, which buys the boat or launches it. Init
 * keeps a copy of the row, and the buy and launch steps work from that copy. Whether the boat is
 * owned is not stored here but asked of BoatValues, both for the button's label and at each click.
 */
#include "game/ui/boatpopup/BoatSlot.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boat/Boat.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/main/BoatValues.h"
#include "game/main/GameValues.h"
#include "game/main/SaveManager.h"
#include "game/sdks/Analytics.h"
#include "game/ui/Notification.h"
#include "game/ui/UIManager.h"
#include "game/ui/rodpopup/IconSprites.h"

namespace {
void SetText(const Ref<Text>& label, const std::string& text)
{
    if (label)
        label->text = text;
}
} // namespace

void BoatSlot::Awake()
{
    if (_buyButton)
        _buyButton->onClick.AddListener(this, &BoatSlot::BuyButton_OnClick);
}

void BoatSlot::Init(const BoatConfig::BoatData& data)
{
    _boatData = data;
    if (_icon)
        _icon->sprite = IconSprites::Get(data.Icon);
    SetText(_name, data.Name);
    SetText(_description, data.Desc);
    SetText(_speedText, Format("Speed: {0}S/ps", data.Speed));
    SetText(_steeringText, Format("Steering control: {0}", data.Steering));
    SetText(_accelerationText, Format("Acceleration: {0}c/c", data.Acceleration));
    SetText(_buyButtonText,
            BoatValues::IsBought(data.Id) ? std::string("Spawn") : Format("{0}$", data.Price));
}

void BoatSlot::BuyButton_OnClick()
{
    if (BoatValues::IsBought(_boatData.Id))
        Launch();
    else
        Buy();
}

void BoatSlot::Buy()
{
    // Money equal to the price is enough: 500 buys a boat for 500 and leaves 0.
    if (SaveManager::Data().money < _boatData.Price) {
        Notification::Show("Need more money!");
        return;
    }
    GameValues::SubstractMoney(_boatData.Price);
    BoatValues::BuyBoat(_boatData.Id);
    // Runs after BuyBoat, since Init asks whether the boat is owned: the label then changes from
    // the price to "Spawn".
    Init(_boatData);
    Analytics::BuyBoat(_boatData.Id);
}

// Everything that could stop the launch is checked before the popup closes or the old boat goes.
void BoatSlot::Launch()
{
    const Template* prefab = Resources::Load(_boatData.Prefab);
    if (prefab == nullptr) {
        Debug::LogError(Format("No boat template {0} for {1}", _boatData.Prefab, _boatData.Id));
        return;
    }
    // SpawnIsland has already told the player why when it returns null, so the launch just ends.
    Location* island = SpawnIsland();
    if (island == nullptr)
        return;
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->BoatPopup)
        ui->BoatPopup->SetActive(false);
    // The former boat is given up before the new one is made. Boat::Instance has to be asked here,
    // as after the Instantiate below it could mean the new boat.
    if (Boat* previous = Boat::Instance())
        Object::Destroy(previous->gameObject());
    // SpawnIsland returns only islands whose spawn point is set, so it can be dereferenced without
    // a check.
    const Transform& spawnPoint = *island->BoatSpawnPoint;
    GameObject& launched = Instantiate(*prefab, spawnPoint.position(), spawnPoint.rotation());
    if (Boat* boat = launched.GetComponent<Boat>())
        boat->SetData(_boatData);
    else
        Debug::LogError(Format("The boat template {0} has no Boat", _boatData.Prefab));
    BoatValues::SpawnedBoat = _boatData.Id;
}

// Being off an island is an ordinary case and gives only a toast. An island without a spawn point
// is a gap in the set-up, so it is also logged with the island's title.
Location* BoatSlot::SpawnIsland()
{
    LocationManager* locations = LocationManager::Instance();
    Location* island = locations != nullptr ? locations->GetCurrentLocation() : nullptr;
    if (island == nullptr) {
        Notification::Show("Stand on an island to launch your boat");
        return nullptr;
    }
    if (!island->BoatSpawnPoint) {
        Debug::LogError(Format("{0} has no boat spawn point", island->Title));
        Notification::Show("No boat can be launched here");
        return nullptr;
    }
    return island;
}
