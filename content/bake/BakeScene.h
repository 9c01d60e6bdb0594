#pragma once

namespace Varnel {
class MakeTextures;
}

// The picture-making scene: a camera looking along +Z from (0, 0, -3), carrying the texture tool,
// and the prop models to picture ("Crate", "Buoy", "Barrel"), each framed by its bounds.
class BakeScene
{
public:
    static Varnel::MakeTextures& Build(int textureSize);
};
