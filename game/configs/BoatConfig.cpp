#include "game/configs/BoatConfig.h"

BoatConfig::BoatConfig(std::string name) : SheetData(std::move(name)) {}

const BoatConfig::BoatData* BoatConfig::GetBoatData(std::string_view id) const
{
    return SheetTable::FindById(_boatDatas, id);
}

void BoatConfig::UpdateSheetData()
{
    const std::vector<std::string> ids = String->GetArrayVertical("id", true);
    const std::vector<std::string> names = String->GetArrayVertical("name", true);
    const std::vector<std::string> descs = String->GetArrayVertical("description", true);
    const std::vector<int> prices = Int->GetArrayVertical("price", true);
    const std::vector<float> speeds = Float->GetArrayVertical("speed", true);
    const std::vector<float> accelerations = Float->GetArrayVertical("acceleration", true);
    const std::vector<float> steerings = Float->GetArrayVertical("steering", true);
    SheetTable::RequireRows(ids.size(), {{"name", names.size()},
                                         {"description", descs.size()},
                                         {"price", prices.size()},
                                         {"speed", speeds.size()},
                                         {"acceleration", accelerations.size()},
                                         {"steering", steerings.size()}});

    _boatDatas.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        BoatData& boat = _boatDatas[i];
        boat.Id = ids[i];
        boat.Name = names[i];
        boat.Desc = descs[i];
        boat.Price = prices[i];
        boat.Speed = speeds[i];
        boat.Acceleration = accelerations[i];
        boat.Steering = steerings[i];
    }
}
