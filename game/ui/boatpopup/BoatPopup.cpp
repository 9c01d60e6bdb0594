/*
 * Fills the popup with one entry per row of the boat table when it wakes. The close button is
 * hooked up first, so it works even when the content, the template or the table is missing and no
 * entries are built.
 */
#include "game/ui/boatpopup/BoatPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "game/configs/Configs.h"
#include "game/main/SaveManager.h"
#include "game/ui/boatpopup/BoatSlot.h"

#include <string>

void BoatPopup::Awake()
{
    if (_closeButton)
        _closeButton->onClick.AddListener(this, &BoatPopup::CloseButton_OnClick);
    if (!_content)
        return;
    // Entries already under the content are removed, so that it ends up with the table's boats
    // alone; this happens even if none can be built.
    for (Transform* entry : _content->children())
        Object::Destroy(entry->gameObject());
    const Configs* configs = Configs::Instance();
    if (_boatSlotPrefab == nullptr || configs == nullptr || !configs->BoatConfig)
        return;
    for (const BoatConfig::BoatData& row : configs->BoatConfig->BoatDatas())
        if (BoatSlot* slot = Instantiate(*_boatSlotPrefab, _content.get()).GetComponent<BoatSlot>())
            slot->Init(row);
    // A boat the record owns but the table no longer has stays owned; it has no entry to launch it.
    for (const std::string& id : SaveManager::Data().boats)
        if (configs->BoatConfig->GetBoatData(id) == nullptr)
            Debug::LogError(Format("No boat data for {0}", id));
}

void BoatPopup::CloseButton_OnClick()
{
    gameObject().SetActive(false);
}
