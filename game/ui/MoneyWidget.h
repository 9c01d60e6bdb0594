#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Text;

// The money counter: follows every change of the player's money while it is enabled.
class MoneyWidget : public Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> _text;

private:
    void UpdateValue();
};
