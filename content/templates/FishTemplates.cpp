#include "content/templates/FishTemplates.h"

#include "content/world/Props.h"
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

struct FishLook
{
    Color color;
    float length;
};

GameObject& BuildFish(const std::string& name, const FishLook& look)
{
    GameObject& root = GameObject::Create(name);
    const float length = look.length;
    Props::Shape("Body", PrimitiveType::Sphere, look.color, &root.transform(), Vector3::zero(),
                 {length * 0.35f, length * 0.45f, length});
    GameObject& tail = Props::Shape("Tail", PrimitiveType::Cube, look.color, &root.transform(),
                                    {0, 0, -length * 0.55f}, {length * 0.05f, length * 0.35f, length * 0.2f});
    tail.transform().SetLocalEulerAngles({45, 0, 0});
    return root;
}

std::string LastSegment(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

void FishTemplates::Register(const FishConfig& fish, const RareConfig& rarities)
{
    for (const FishConfig::FishData& row : fish.FishDatas()) {
        if (row.Prefab.empty() || Resources::Load(row.Prefab) != nullptr)
            continue;
        const float averageKilos = (row.WeightMin + row.WeightMax) * 0.5f;
        const FishLook look{
            rarities.GetColor(row.Rare),
            Mathf::Clamp(kLengthPerCubeRootKilo * std::cbrt(averageKilos), kShortest, kLongest)};
        const std::string name = LastSegment(row.Prefab);
        Resources::Register(row.Prefab,
                            Template(name, [name, look]() -> GameObject& { return BuildFish(name, look); }));
    }
}
