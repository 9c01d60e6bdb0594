/*
 * Clones the widget template under this panel for each pick-up and gives the clone its amount;
 * without a template nothing is made.
 */
#include "game/money/PickupMoneyEffectPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "game/money/PickupMoneyEffectWidget.h"

void PickupMoneyEffectPanel::ShowEffect(int count)
{
    if (_widgetPrefab == nullptr)
        return;
    // A screen of 1920 by 1080 gives (960, 540, 0).
    const Vector3 centre{static_cast<float>(Screen::width()) / 2.0f,
                         static_cast<float>(Screen::height()) / 2.0f, 0.0f};
    GameObject& clone = Instantiate(*_widgetPrefab, centre, Quaternion::identity(), &transform());
    if (PickupMoneyEffectWidget* widget = clone.GetComponent<PickupMoneyEffectWidget>())
        widget->Initialize(count);
}
