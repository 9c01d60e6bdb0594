/*
 * Lists the configured fish and shows details for the one that is tapped. Enabling the popup
 * rebuilds the list and returns to the prompt, so nothing chosen earlier carries over. Entries
 * report their id to UpdateFishInfo, which combines the config row with the weight kept in the
 * save.
 */
#include "game/ui/rodpopup/FishLibPopup.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/configs/Configs.h"
#include "game/main/SaveManager.h"
#include "game/ui/rodpopup/FishLibSlot.h"
#include "game/ui/rodpopup/IconSprites.h"

namespace {
void SetObjectActive(const Component* component, bool value)
{
    if (component != nullptr)
        component->gameObject().SetActive(value);
}
} // namespace

void FishLibPopup::Start()
{
    if (_closeButton)
        _closeButton->onClick.AddListener(this, &FishLibPopup::CloseButton_OnClick);
}

void FishLibPopup::OnEnable()
{
    Rebuild();
    ShowDetails(false);
}

void FishLibPopup::Rebuild()
{
    if (!_contentParent)
        return;
    // Old entries go before the config is checked, so a missing config leaves an empty list rather
    // than an outdated one.
    for (Transform* entry : _contentParent->children())
        Object::Destroy(entry->gameObject());
    const Configs* configs = Configs::Instance();
    if (_fishLibSlot == nullptr || configs == nullptr || !configs->FishConfig)
        return;
    // The entries' callbacks hold this handle and test it at tap time, so a tap does nothing once
    // the popup is gone.
    const Ref<FishLibPopup> self = this;
    for (const FishConfig::FishData& row : configs->FishConfig->FishDatas()) {
        FishLibSlot* slot = Instantiate(*_fishLibSlot, _contentParent.get()).GetComponent<FishLibSlot>();
        if (slot != nullptr)
            slot->Init(row, [self](const std::string& id) {
                if (self)
                    self->UpdateFishInfo(id);
            });
    }
}

void FishLibPopup::ShowDetails(bool value)
{
    // The prompt and the detail widgets are opposites, so exactly one of the two groups is
    // switched on.
    SetObjectActive(_chooseFishTxt.get(), !value);
    SetObjectActive(_nameFishTxt.get(), value);
    SetObjectActive(_fishIcon.get(), value);
    SetObjectActive(_maxWeightTxt.get(), value);
    SetObjectActive(_rareTxt.get(), value);
}

void FishLibPopup::UpdateFishInfo(const std::string& id)
{
    ShowDetails(true);
    const FishConfig::FishData* row = FishLibSlot::FindFish(id);
    if (row == nullptr)
        return;
    const Color color = FishLibSlot::RareColor(row->Rare);
    if (_nameFishTxt)
        _nameFishTxt->text = row->Name;
    if (_rareTxt)
        _rareTxt->text = row->Rare;
    if (_fishIcon)
        _fishIcon->sprite = IconSprites::Get(row->Icon);
    // The search stops at the first entry with this id, so the label shows the record only if the
    // save keeps a single entry per fish, holding its greatest weight.
    for (const SaveData::FishData& fish : SaveManager::Data().catchedFishes) {
        if (fish.Id == id) {
            if (_maxWeightTxt)
                _maxWeightTxt->text = Format("Biggest caught: {0}", fish.Weight);
            break;
        }
    }
    // The rarity colour tints all three labels, whether or not the save has an entry for this
    // fish.
    for (const Ref<Text>& label : {_nameFishTxt, _rareTxt, _maxWeightTxt})
        if (label)
            label->color = color;
}

void FishLibPopup::CloseButton_OnClick()
{
    // Deactivating is enough to close: the next activation goes through OnEnable and starts
    // afresh.
    gameObject().SetActive(false);
}
