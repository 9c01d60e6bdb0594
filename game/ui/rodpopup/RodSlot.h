#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

class Button;
class Image;
class Text;

// One owned rod in the rod popup: its picture, name, description and statistics; the equipped rod
// is framed, every other one has an equip button.
class RodSlot : public Behaviour
{
public:
    void Awake() override;
    void Init(const std::string& id);

    Ref<Image> _icon;
    Ref<Button> _equipButton;
    Ref<GameObject> _selectedFrame;
    Ref<Text> _rodName;
    Ref<Text> _description;
    Ref<Text> _baitSpeedTxt;
    Ref<Text> _luckTxt;
    Ref<Text> _stabilityTxt;
    Ref<Text> _resilience;
    Ref<Text> _weightMaxTxt;

private:
    void EquipButton_OnClick();

    std::string _id;
};
