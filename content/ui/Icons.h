#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

// The tables' icons, drawn where an artist's pictures would stand: each icon name gets its own
// colour and a lighter stripe, made once and kept.
class Icons
{
public:
    // Makes these the pictures the game shows for icon names.
    static void Install();
    static std::shared_ptr<const Sprite> Get(const std::string& name);
};
