/*
 * Passes the message to the UIManager's toast; without a manager or toast it is dropped.
 */
#include "game/ui/Notification.h"

#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"

void Notification::Show(const std::string& text)
{
    UIManager* manager = UIManager::Instance();
    if (manager != nullptr && manager->WarningText)
        manager->WarningText->Show(text);
}
