#pragma once

#include "engine/math/Vector3.h"

class GameObject;

// The player's body until the humanoid arrives: a capsule rigid body tagged "Player" that the move
// keys walk over the islands and the shallow sea.
class StandInPlayer
{
public:
    static GameObject& Build(const Vector3& position);
};
