#pragma once

#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <utility>

// The edges of a sprite's picture, in its pixels, that a sliced image keeps at their size while
// the middle stretches: rounded corners stay round on a panel of any size.
struct SpriteBorder
{
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

// A named picture for the user interface; its texture may be absent where only the name matters.
struct Sprite
{
    Sprite(std::string name_, std::shared_ptr<Texture2D> texture_,
           const SpriteBorder& border_ = SpriteBorder())
        : name(std::move(name_)), texture(std::move(texture_)), border(border_)
    {}

    std::string name;
    std::shared_ptr<Texture2D> texture;
    SpriteBorder border;
};
