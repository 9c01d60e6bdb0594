/*
 * Turns a fish id and a weight into the catch message and icon, using the config row for the name
 * and picture.
 */
#include "game/ui/fishing/FishPreview.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/configs/Configs.h"
#include "game/ui/rodpopup/IconSprites.h"

void FishPreview::Show(const std::string& id, float weight)
{
    gameObject().SetActive(true);
    const Configs* configs = Configs::Instance();
    const FishConfig::FishData* fish =
        configs != nullptr && configs->FishConfig ? configs->FishConfig->GetFishData(id) : nullptr;
    if (fish == nullptr)
        Debug::LogWarning(Format("No fish data for {0}: the preview shows its id", id));
    if (_text)
        _text->text = Format("You caught {0} at {1} kg!", fish != nullptr ? fish->Name : id, weight);
    // Without a row the sprite is cleared; otherwise the previous catch's icon would stay beside
    // the new text.
    if (_icon)
        _icon->sprite = fish != nullptr ? IconSprites::Get(fish->Icon) : nullptr;
}
