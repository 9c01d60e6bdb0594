#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

namespace Gaitwerk::Npc {

// A point of a waypoint route. A character walking the route claims the point it walks to, so that
// no other character picks it meanwhile.
class Waypoint : public Behaviour
{
public:
    bool isOccupied = false;
    // The object of the character that claimed it.
    Ref<GameObject> occupiedBy;
};

} // namespace Gaitwerk::Npc
