#pragma once

#include <string>
#include <typeinfo>

std::string DemangledTypeName(const std::type_info& type);

// A type's full name with its namespaces joined by '.', as the game's log lines name types
// ("Gaitwerk.Player.PlayerController").
template <typename T>
std::string TypeName()
{
    return DemangledTypeName(typeid(T));
}
