/*
 * Shows the selling popup when the player's collider enters and hides it when that collider
 * leaves; other colliders are ignored. The popup is looked up at each event, so a scene without it
 * simply shows nothing.
 */
#include "game/money/Traider.h"

#include "engine/physics/Collider.h"
#include "game/fishing/FishingController.h"
#include "game/ui/TraiderPopup.h"
#include "game/ui/UIManager.h"

void Traider::OnTriggerEnter(Collider& other)
{
    if (!IsPlayer(other))
        return;
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->TraiderPopup)
        ui->TraiderPopup->Show();
}

void Traider::OnTriggerExit(Collider& other)
{
    if (!IsPlayer(other))
        return;
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->TraiderPopup)
        ui->TraiderPopup->Hide();
}

bool Traider::IsPlayer(const Collider& other)
{
    return other.GetComponent<FishingController>() != nullptr;
}
