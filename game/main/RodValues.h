/*
 * Rods are known by id alone: one can be bought, equipped or looked up, and each change is
 * announced by its own event.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"

#include <string>

class RodValues
{
public:
    static void BuyRod(const std::string& id);
    static void EquipRod(const std::string& id);
    static bool IsBought(const std::string& id);

    static inline PerRun<Event<>> OnRodBought;
    static inline PerRun<Event<>> OnRodEquip;
};
