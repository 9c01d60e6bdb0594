/*
 * Keeps the rod list in step with the save: Show and the equip event both lead to Init, which
 * rebuilds every entry.
 */
#include "game/ui/rodpopup/RodPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "game/main/RodValues.h"
#include "game/main/SaveManager.h"
#include "game/ui/rodpopup/RodSlot.h"

#include <string>

void RodPopup::Show()
{
    gameObject().SetActive(true);
    Init();
}

void RodPopup::Start()
{
    // Held until OnDestroy rather than OnDisable, so an equip also refreshes a hidden popup.
    RodValues::OnRodEquip.Add(this, &RodPopup::Init);
    if (_closeButton)
        _closeButton->onClick.AddListener(this, &RodPopup::CloseButton_OnClick);
}

void RodPopup::OnDisable()
{
    OnClose.Invoke();
}

void RodPopup::OnDestroy()
{
    RodValues::OnRodEquip.Remove(this, &RodPopup::Init);
}

void RodPopup::Init()
{
    if (!_content)
        return;
    // Old entries go first; otherwise each rebuild would append a second set.
    for (Transform* entry : _content->children())
        Object::Destroy(entry->gameObject());
    if (_rodSlotPrefab == nullptr)
        return;
    for (const std::string& id : SaveManager::Data().rods)
        if (RodSlot* slot = Instantiate(*_rodSlotPrefab, _content.get()).GetComponent<RodSlot>())
            slot->Init(id);
}

void RodPopup::CloseButton_OnClick()
{
    // Hiding is enough: OnDisable raises OnClose.
    gameObject().SetActive(false);
}
