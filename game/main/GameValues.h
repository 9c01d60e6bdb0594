#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"

// Money and stars of the record. Nothing here checks a balance: callers compare before they spend.
class GameValues
{
public:
    static void AddMoney(int value);
    static void SubstractMoney(int value);
    static void AddStars(int value);
    static void SubstractStars(int value);

    static inline PerRun<Event<>> OnMoneyChanged;
    static inline PerRun<Event<>> OnStarsChanged;
};
