/*
 * Maps floor types to their names; the views point at string literals and so never dangle.
 */
#include "kit/core/FloorType.h"

#include <stdexcept>

namespace Gaitwerk::Core {

std::string_view FloorType::NameOf(Types type)
{
    switch (type) {
    case Types::Default:
        return "Default";
    case Types::Dirt:
        return "Dirt";
    case Types::Grass:
        return "Grass";
    case Types::Wood:
        return "Wood";
    case Types::Stone:
        return "Stone";
    case Types::Metal:
        return "Metal";
    case Types::Snow:
        return "Snow";
    case Types::Water:
        return "Water";
    }
    // Reached only by a value cast from outside the enum; 8, for example, is reported in the
    // message.
    throw std::out_of_range("FloorType.Types has no member " + std::to_string(static_cast<int>(type)));
}

} // namespace Gaitwerk::Core
