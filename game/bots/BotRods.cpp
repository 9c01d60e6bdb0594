/*
 * Picks a rod by index and switches each rod object on or off to match, passing over empty slots.
 */
#include "game/bots/BotRods.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

int BotRods::ShowRandomRod()
{
    const int id = Random::Range(0, static_cast<int>(_rods.size()));
    ShowRod(id);
    return id;
}

void BotRods::ShowRod(int id)
{
    for (size_t i = 0; i < _rods.size(); ++i)
        if (_rods[i])
            _rods[i]->SetActive(static_cast<int>(i) == id);
}
