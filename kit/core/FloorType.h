#pragma once

#include "engine/core/Behaviour.h"

#include <string_view>

namespace Gaitwerk::Core {

// Marks what a floor is made of, for the footsteps of whoever walks on it.
class FloorType : public Behaviour
{
public:
    enum class Types
    {
        Default = 0,
        Dirt = 1,
        Grass = 2,
        Wood = 3,
        Stone = 4,
        Metal = 5,
        Snow = 6,
        Water = 7,
    };

    // The member's name; a value outside the members throws std::out_of_range.
    static std::string_view NameOf(Types type);

    Types type = Types::Default;
};

} // namespace Gaitwerk::Core
