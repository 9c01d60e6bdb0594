/*
 * Prepares the layer that shows money pick-ups: a panel stretched over the canvas, and a
 * registered template from which its texts are made. Build registers BuildWidget under a resource
 * path and gives the panel a pointer to the template, so no text exists on the canvas yet when
 * Build returns.
 */
#include "content/ui/PickupMoneyEffectBuilder.h"

#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/money/PickupMoneyEffectPanel.h"
#include "game/money/PickupMoneyEffectWidget.h"

namespace {
constexpr const char* kWidgetTemplate = "Prefabs/UI/PickupMoneyEffectWidget";

// Makes the widget outside the canvas, with no parent; the text is empty and is handed to the
// widget component together with the group.
GameObject& BuildWidget()
{
    RectTransform& rect = UI::CreateObject("PickupMoneyEffectWidget");
    rect.SetSizeDelta({200, 60});
    auto& widget = rect.gameObject().AddComponent<PickupMoneyEffectWidget>();
    auto& group = rect.gameObject().AddComponent<CanvasGroup>();
    // A passing text must not swallow taps meant for the controls below it.
    group.blocksRaycasts = false;
    widget._canvasGroup = group;
    Text& text = Widgets::Outlined(Widgets::Label(Widgets::Stretch("Text", rect), "", 40, Theme::kGold));
    text.raycastTarget = false;
    widget._text = text;
    return rect.gameObject();
}
} // namespace

PickupMoneyEffectPanel& PickupMoneyEffectBuilder::Build(RectTransform& root)
{
    const Template& widget =
        Resources::RegisterOnce(kWidgetTemplate, Template("PickupMoneyEffectWidget", &BuildWidget));
    RectTransform& rect = Widgets::Stretch("PickupMoneyEffectPanel", root);
    auto& panel = rect.gameObject().AddComponent<PickupMoneyEffectPanel>();
    // The panel keeps a bare pointer. It points at the registered template, not at the temporary
    // passed to RegisterOnce, so the registration has to outlive the panel.
    panel._widgetPrefab = &widget;
    return panel;
}
