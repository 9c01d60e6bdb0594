#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Text;

// A label for the player's nickname; nothing fills it.
class PlayerInfoWidget : public Behaviour
{
public:
    Ref<Text> _nicknameText;
};
