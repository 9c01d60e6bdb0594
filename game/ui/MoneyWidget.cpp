/*
 * Writes the saved money into the label, on enabling and at each change event.
 */
#include "game/ui/MoneyWidget.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/main/GameValues.h"
#include "game/main/SaveManager.h"

void MoneyWidget::OnEnable()
{
    GameValues::OnMoneyChanged.Add(this, &MoneyWidget::UpdateValue);
    // Changes made while disabled were not heard, so the text is refreshed here.
    UpdateValue();
}

void MoneyWidget::OnDisable()
{
    GameValues::OnMoneyChanged.Remove(this, &MoneyWidget::UpdateValue);
}

void MoneyWidget::UpdateValue()
{
    if (_text)
        _text->text = Format("{0}$", SaveManager::Data().money);
}
