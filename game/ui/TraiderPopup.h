#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/main/SaveData.h"

class Button;
class Text;

// The trader's selling popup: the value of the carried fish, a button that sells them all and one
// that sells only the fish in the hands.
class TraiderPopup : public Behaviour
{
public:
    void Awake() override;

    // Opens with the total of the carried fish worked out afresh.
    void Show();
    void Hide();

    Ref<Button> _button;
    Ref<Button> _closeButton;
    Ref<Button> _sellThisOne;
    Ref<Text> _totalPriceTxt;

private:
    void Button_OnClick();
    void SellThisOne_OnClick();
    void UpdateTotalPrice();
    // The price per kilo times the weight, rounded half to even; 0 (and an error line) for a fish
    // the table does not know.
    static int PriceOf(const SaveData::FishData& fish);

    // What the sell-all button pays: the total last worked out.
    int _totalPrice = 0;
};
