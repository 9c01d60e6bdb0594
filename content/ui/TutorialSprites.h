#pragma once

#include "engine/render/Sprite.h"

#include <memory>

// The tutorial's pictures, made in code and kept: white shapes that images tint.
class TutorialSprites
{
public:
    // A ring round a see-through middle: the highlight circle and the palette's marker.
    static std::shared_ptr<const Sprite> Ring();
    // A square, opaque but for a round hole that fills it: the shade round the highlight circle.
    static std::shared_ptr<const Sprite> Spotlight();
    // A hand whose index finger points down, its tip at the middle of the lower edge; white with a
    // dark outline.
    static std::shared_ptr<const Sprite> Finger();
};
