/*
 * Switches the whole object, so its children go with it.
 */
#include "game/player/PlayerInput.h"

#include "engine/core/GameObject.h"

void PlayerInput::SetActive(bool value)
{
    gameObject().SetActive(value);
}
