#include "game/ui/boatpopup/BoatPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "game/configs/Configs.h"
#include "game/ui/boatpopup/BoatSlot.h"

void BoatPopup::Awake()
{
    if (_closeButton)
        _closeButton->onClick.AddListener(this, &BoatPopup::CloseButton_OnClick);
    if (!_content)
        return;
    for (Transform* entry : _content->children())
        Object::Destroy(entry->gameObject());
    const Configs* configs = Configs::Instance();
    if (_boatSlotPrefab == nullptr || configs == nullptr || !configs->BoatConfig)
        return;
    for (const BoatConfig::BoatData& row : configs->BoatConfig->BoatDatas())
        if (BoatSlot* slot = Instantiate(*_boatSlotPrefab, _content.get()).GetComponent<BoatSlot>())
            slot->Init(row);
}

void BoatPopup::CloseButton_OnClick()
{
    gameObject().SetActive(false);
}
