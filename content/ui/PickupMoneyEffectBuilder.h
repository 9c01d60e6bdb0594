#pragma once

class PickupMoneyEffectPanel;
class RectTransform;

// The layer of the main canvas where coin pick-ups show their "+N", and the text's template.
//
//   Canvas/PickupMoneyEffectPanel       clones of "Prefabs/UI/PickupMoneyEffectWidget" at the screen centre
class PickupMoneyEffectBuilder
{
public:
    static PickupMoneyEffectPanel& Build(RectTransform& root);
};
