#pragma once

namespace Varnel {
class MakeTextures;
}

// The picture-making scene: a camera looking along +Z from (0, 0, -3) over a see-through
// background, carrying the texture tool, and the game's icon models, each posed for its picture
// and framed by its bounds: every fish, rod and boat of the tables (named after the last part of
// the row's icon path, "fish_1"), the fixed toolbar slots ("RodSlot", "BackpackSlot",
// "FishLibSlot") and the fishing widgets' pictures ("Bobber", "PullFish").
class BakeScene
{
public:
    static Varnel::MakeTextures& Build(int textureSize);
};
