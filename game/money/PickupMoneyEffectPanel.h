#pragma once

#include "game/main/Singleton.h"

class Template;

// Where the floating "+N" texts of coin pick-ups are made, one per pick-up, at the screen centre.
class PickupMoneyEffectPanel : public Singleton<PickupMoneyEffectPanel>
{
public:
    void ShowEffect(int count);

    // Builds one PickupMoneyEffectWidget.
    const Template* _widgetPrefab = nullptr;
};
