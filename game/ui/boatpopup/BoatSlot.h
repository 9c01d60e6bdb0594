#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/configs/BoatConfig.h"

class Button;
class Image;
class Location;
class Text;

// One boat of the boat popup: its picture, name, description and driving values, and a button that
// buys it or, once it is owned, launches it at the spawn point of the island the player is on,
// in place of the boat launched before.
class BoatSlot : public Behaviour
{
public:
    void Awake() override;
    void Init(const BoatConfig::BoatData& data);

    ::Button* BuyButton() const { return _buyButton.get(); }

    Ref<Image> _icon;
    Ref<::Button> _buyButton;
    Ref<Text> _buyButtonText;
    Ref<Text> _name;
    Ref<Text> _description;
    Ref<Text> _speedText;
    Ref<Text> _steeringText;
    Ref<Text> _accelerationText;

private:
    void BuyButton_OnClick();
    void Buy();
    void Launch();
    // The island under the player with a spawn point; none (and a toast) when there is none.
    static Location* SpawnIsland();

    BoatConfig::BoatData _boatData;
};
