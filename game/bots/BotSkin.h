#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BotRods;

// One look of a bot: its figure, with the rods it carries on its back and holds in its hands.
class BotSkin : public Behaviour
{
public:
    Ref<BotRods> BackRods;
    Ref<BotRods> HandRods;
};
