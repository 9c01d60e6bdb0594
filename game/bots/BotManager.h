#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

class BotController;
class Template;

// Keeps a pool of bot fishermen: on every island entry it shows a random number of them at random
// spots of the island's spawn area, and on every exit it hides them all.
class BotManager : public Behaviour
{
public:
    void Start() override;

    // The pool, in creation order; it never shrinks.
    const std::vector<Ref<BotController>>& Bots() const { return _bots; }

    const Template* _botPrefab = nullptr;

private:
    void LocManager_OnLocationStateChanged();
    void ActivateBots();
    void HideBots();
    // A point of the navigation mesh under a random point of the spawn area.
    static Vector3 GetPosition();

    std::vector<Ref<BotController>> _bots;
};
