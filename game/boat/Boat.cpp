#include "game/boat/Boat.h"

void Boat::Start()
{
    _instance = this;
}
