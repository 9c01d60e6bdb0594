#include "game/configs/RodConfig.h"

RodConfig::RodConfig(std::string name) : SheetData(std::move(name)) {}

const RodConfig::RodData* RodConfig::GetRodData(std::string_view id) const
{
    return SheetTable::FindById(_rodDatas, id);
}

void RodConfig::UpdateSheetData()
{
    const std::vector<std::string> ids = String->GetArrayVertical("id", true);
    const std::vector<std::string> names = String->GetArrayVertical("name", true);
    const std::vector<std::string> descs = String->GetArrayVertical("description", true);
    const std::vector<int> prices = Int->GetArrayVertical("price", true);
    const std::vector<float> baitSpeeds = Float->GetArrayVertical("bait_speed", true);
    const std::vector<float> lucks = Float->GetArrayVertical("luck", true);
    const std::vector<float> stabilities = Float->GetArrayVertical("stability", true);
    const std::vector<float> resiliences = Float->GetArrayVertical("resilience", true);
    const std::vector<float> weightMaxs = Float->GetArrayVertical("weight_max", true);
    SheetTable::RequireRows(ids.size(), {{"name", names.size()},
                                         {"description", descs.size()},
                                         {"price", prices.size()},
                                         {"bait_speed", baitSpeeds.size()},
                                         {"luck", lucks.size()},
                                         {"stability", stabilities.size()},
                                         {"resilience", resiliences.size()},
                                         {"weight_max", weightMaxs.size()}});

    _rodDatas.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        RodData& rod = _rodDatas[i];
        rod.Id = ids[i];
        rod.Name = names[i];
        rod.Desc = descs[i];
        rod.Price = prices[i];
        rod.BaitSpeed = baitSpeeds[i];
        rod.Luck = lucks[i];
        rod.Stability = stabilities[i];
        rod.Resilience = resiliences[i];
        rod.WeightMax = weightMaxs[i];
    }
}
