/*
 * Searches the entries in order for a rarity's colour, with white as the fallback that lets
 * drawing go on after an unknown id.
 */
#include "game/configs/RareConfig.h"

#include "engine/core/Debug.h"

#include <algorithm>

Color RareConfig::GetColor(std::string_view id) const
{
    const auto found =
        std::find_if(datas.begin(), datas.end(), [&](const Data& data) { return data.Id == id; });
    if (found != datas.end())
        return found->Color;
    Debug::LogError("no have rare" + std::string(id));
    return Color::white();
}
