/*
 * Shows one rod by id, combining the save, which tells whether it is equipped, with the rod table,
 * which supplies picture and statistics. Init stores the id that a later click on the equip button
 * passes to RodValues.
 */
#include "game/ui/rodpopup/RodSlot.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/configs/Configs.h"
#include "game/main/RodValues.h"
#include "game/main/SaveManager.h"
#include "game/ui/rodpopup/IconSprites.h"

namespace {
void SetText(const Ref<Text>& label, const std::string& text)
{
    // Labels are optional; an unwired one is skipped.
    if (label)
        label->text = text;
}
} // namespace

void RodSlot::Awake()
{
    // Added in Awake rather than Init, so filling the slot again does not add the listener again.
    if (_equipButton)
        _equipButton->onClick.AddListener(this, &RodSlot::EquipButton_OnClick);
}

void RodSlot::Init(const std::string& id)
{
    _id = id;
    // Frame and equip button are opposites, and both are set before the table lookup so that they
    // are right even for a rod without a row.
    const bool isEquipped = SaveManager::Data().currentRod == id;
    if (_selectedFrame)
        _selectedFrame->SetActive(isEquipped);
    if (_equipButton)
        _equipButton->gameObject().SetActive(!isEquipped);

    const Configs* configs = Configs::Instance();
    const RodConfig::RodData* rod =
        configs != nullptr && configs->RodConfig ? configs->RodConfig->GetRodData(id) : nullptr;
    if (rod == nullptr) {
        // A record may own a rod that the table no longer has: the entry shows only its marks.
        Debug::LogError(Format("No rod data for {0}", id));
        return;
    }
    if (_icon)
        _icon->sprite = IconSprites::Get(rod->Icon);
    SetText(_description, rod->Desc);
    SetText(_rodName, rod->Name);
    SetText(_baitSpeedTxt, Format("Bait Speed: {0}", rod->BaitSpeed));
    SetText(_luckTxt, Format("Luck: {0}", rod->Luck));
    SetText(_stabilityTxt, Format("Stability: {0}", rod->Stability));
    SetText(_resilience, Format("Resilience: {0}", rod->Resilience));
    // The table's -1 means no limit.
    SetText(_weightMaxTxt,
            rod->WeightMax < 0 ? "Max Weight: infinity" : Format("Max Weight: {0}", rod->WeightMax));
}

void RodSlot::EquipButton_OnClick()
{
    RodValues::EquipRod(_id);
}
