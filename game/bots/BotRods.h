#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class GameObject;

// One set of a bot's rods (on its back or in its hands); one rod shows at a time.
class BotRods : public Behaviour
{
public:
    // Shows a rod drawn at random alone and returns its index.
    int ShowRandomRod();
    // Shows rod `id` and hides every other one; an index outside the rods hides them all.
    void ShowRod(int id);
    // The rod tip, where the line leaves.
    Transform* End() const { return _end.get(); }

    std::vector<Ref<GameObject>> _rods;
    Ref<Transform> _end;
};
