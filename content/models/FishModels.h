#pragma once

#include "engine/math/Color.h"

#include <string>

class GameObject;
class Transform;

// Low-poly fish, one look per species of the fish table: body shape, colours of back and belly, a
// pattern, fins, tail and bill. The model lies along +Z with its head forward and its back up,
// centred on its body.
class FishModels
{
public:
    // A species without a look of its own gets a plain one in `fallbackColor`.
    static GameObject& Build(const std::string& name, const std::string& fishId, float length,
                             const Color& fallbackColor, Transform* parent);
};
