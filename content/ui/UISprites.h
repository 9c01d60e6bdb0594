#pragma once

#include "engine/render/Sprite.h"

#include <memory>

// The pictures the screens are drawn with, made in code and kept: white shapes that images tint.
// Panels and buttons are sliced, so that their corners stay round at any size.
class UISprites
{
public:
    // A rounded rectangle with corners of `radius` pixels and a rim of two pixels a little lighter
    // than its face.
    static std::shared_ptr<const Sprite> Panel(int radius);
    // A rounded button face, lighter at the top, over a darker lip along its bottom edge.
    static std::shared_ptr<const Sprite> Button(int radius);
    // A round button face with its lip, drawn whole (not sliced).
    static std::shared_ptr<const Sprite> Disc();
};
