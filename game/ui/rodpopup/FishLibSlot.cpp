/*
 * Fills one list entry in Init from the saved catches and the fish table, then turns button clicks
 * into a callback carrying the fish id. The two static lookups go through Configs and tolerate its
 * absence, so an entry can still be built without the tables.
 */
#include "game/ui/rodpopup/FishLibSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/configs/Configs.h"
#include "game/main/SaveManager.h"
#include "game/ui/rodpopup/IconSprites.h"

#include <algorithm>

void FishLibSlot::Init(const FishConfig::FishData& slot, Callback onClick)
{
    const auto& catched = SaveManager::Data().catchedFishes;
    const bool isCatched = std::any_of(catched.begin(), catched.end(),
                                       [&](const SaveData::FishData& fish) { return fish.Id == slot.Id; });
    const FishConfig::FishData* found = FindFish(slot.Id);
    // The table's row wins; the passed data stands in when there is no table or no such id.
    const FishConfig::FishData& row = found != nullptr ? *found : slot;
    const Color color = RareColor(row.Rare);
    if (_fishName)
        _fishName->color = color;
    if (_defaultImage)
        _defaultImage->gameObject().SetActive(!isCatched);
    if (_image)
        _image->gameObject().SetActive(isCatched);
    // A species never caught keeps its name text and gets only the rarity colour; with no listener
    // added, taps on it report nothing.
    if (!isCatched)
        return;

    _id = row.Id;
    if (_image)
        _image->sprite = IconSprites::Get(row.Icon);
    if (_fishName)
        _fishName->text = row.Name;
    _onClickCallback = std::move(onClick);
    if (Button* button = GetComponent<Button>())
        button->onClick.AddListener(this, &FishLibSlot::Button_OnClick);
}

const FishConfig::FishData* FishLibSlot::FindFish(const std::string& id)
{
    const Configs* configs = Configs::Instance();
    return configs != nullptr && configs->FishConfig ? configs->FishConfig->GetFishData(id) : nullptr;
}

Color FishLibSlot::RareColor(const std::string& rare)
{
    const Configs* configs = Configs::Instance();
    return configs != nullptr && configs->RareConfig ? configs->RareConfig->GetColor(rare) : Color::white();
}

void FishLibSlot::Button_OnClick()
{
    // An empty std::function would throw std::bad_function_call when called.
    if (_onClickCallback)
        _onClickCallback(_id);
}
