#pragma once

namespace Gaitwerk::Core::Scriptables {

// What an item record is: what using it at once does.
enum class ItemType
{
    Health = 0,
    Armor = 1,
    Weapon = 2,
};

} // namespace Gaitwerk::Core::Scriptables
