#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

class Button;
class Image;
class Template;
class Text;

// The fish encyclopaedia: every species of the fish table, one FishLibSlot each, and a details
// pane for the caught species tapped last. Opened and closed by switching its object.
class FishLibPopup : public Behaviour
{
public:
    void Start() override;
    // Rebuilds the list and clears the details pane, so every opening shows the latest catches.
    void OnEnable() override;

    Ref<Button> _closeButton;
    // Builds one FishLibSlot.
    const Template* _fishLibSlot = nullptr;
    Ref<Transform> _contentParent;
    Ref<Text> _nameFishTxt;
    Ref<Text> _maxWeightTxt;
    Ref<Text> _rareTxt;
    Ref<Image> _fishIcon;
    Ref<Text> _chooseFishTxt;

private:
    void Rebuild();
    void ShowDetails(bool value);
    void UpdateFishInfo(const std::string& id);
    void CloseButton_OnClick();
};
