#pragma once

#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

// A named picture for the user interface; its texture may be absent where only the name matters.
struct Sprite
{
    std::string name;
    std::shared_ptr<Texture2D> texture;
};
