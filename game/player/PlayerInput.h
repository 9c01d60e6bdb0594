#pragma once

#include "game/main/Singleton.h"

// The player's input panel as a scene-wide single component; nothing in the game switches it.
class PlayerInput : public Singleton<PlayerInput>
{
public:
    void SetActive(bool value);
};
