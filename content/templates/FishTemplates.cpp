/*
 * Turns the rows of the fish table into templates, working out length and colour up front, so that
 * each builder holds plain copies and needs neither table when it runs.
 */
#include "content/templates/FishTemplates.h"

#include "content/ContentPath.h"
#include "content/models/FishModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Mathf.h"
#include "game/configs/FishConfig.h"
#include "game/configs/RareConfig.h"

#include <cmath>
#include <string>

namespace {
// A sardine is a hand long, a marlin more than a metre.
constexpr float kLengthPerCubeRootKilo = 0.3f;
constexpr float kShortest = 0.2f;
constexpr float kLongest = 1.5f;
} // namespace

void FishTemplates::Register(const FishConfig& fish, const RareConfig& rarities)
{
    for (const FishConfig::FishData& row : fish.FishDatas()) {
        // Of several rows with the same path, the first decides the model.
        if (row.Prefab.empty() || Resources::Load(row.Prefab) != nullptr)
            continue;
        const float averageKilos = (row.WeightMin + row.WeightMax) * 0.5f;
        // Weight grows with the cube of length, hence the root: an average of 8 kilos gives 0.3 *
        // 2 = 0.6, and from 125 kilos on the length stays at 1.5.
        const float length =
            Mathf::Clamp(kLengthPerCubeRootKilo * std::cbrt(averageKilos), kShortest, kLongest);
        const Color color = rarities.GetColor(row.Rare);
        const std::string name = ContentPath::LastSegment(row.Prefab);
        const std::string id = row.Id;
        Resources::Register(row.Prefab, Template(name, [name, id, length, color]() -> GameObject& {
                                return FishModels::Build(name, id, length, color, nullptr);
                            }));
    }
}
