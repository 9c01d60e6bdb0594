#include "content/bake/BakeScene.h"

#include "bake/MakeTextures.h"
#include "content/ContentPath.h"
#include "content/models/BoatModels.h"
#include "content/models/FishModels.h"
#include "content/player/RodModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "game/configs/ConfigAssets.h"

#include <functional>

namespace {
using Build = std::function<void(Transform& stage)>;

// Fish side on, head to the left and a little up, the back tipped towards the camera; rods corner
// to corner and thicker than life so that they read at icon size; boats from above the bow.
const Vector3 kFishStage{-15, 0, -10};
const Vector3 kFishTurn{0, -100, 0};
const Vector3 kRodStage{0, 0, -45};
const Vector3 kRodThickness{3.5f, 1, 3.5f};
const Vector3 kBoatStage{-35, 0, 0};
const Vector3 kBoatTurn{0, -130, 0};
constexpr float kFanSpread = 24.0f;
// The toolbar's sample fish and rods.
constexpr const char* kLibraryFish[] = {"fish_7", "fish_10"};
constexpr int kOwnedRods[] = {1, 2, 3};

// The model is built under a stage that turns and scales it (in the stage's own axes) for its
// picture.
Template Posed(const std::string& name, const Vector3& stageEuler, const Vector3& stageScale, Build build)
{
    return Template(name, [=]() -> GameObject& {
        GameObject& stage = GameObject::Create(name);
        stage.transform().SetLocalEulerAngles(stageEuler);
        stage.transform().SetLocalScale(stageScale);
        build(stage.transform());
        return stage;
    });
}

void Fish(Transform& stage, const std::string& id, const Color& color,
          const Vector3& offset = Vector3::zero())
{
    GameObject& fish = FishModels::Build(id, id, 1.0f, color, &stage);
    fish.transform().SetLocalEulerAngles(kFishTurn);
    fish.transform().SetLocalPosition(offset);
}

std::vector<Template> TableIcons(const ConfigAssets& tables)
{
    std::vector<Template> icons;
    for (const FishConfig::FishData& row : tables.FishConfig->FishDatas()) {
        const Color color = tables.RareConfig->GetColor(row.Rare);
        const std::string id = row.Id;
        icons.push_back(Posed(ContentPath::LastSegment(row.Icon), kFishStage, Vector3::one(),
                              [id, color](Transform& stage) { Fish(stage, id, color); }));
    }
    int index = 0;
    for (const RodConfig::RodData& row : tables.RodConfig->RodDatas()) {
        const std::string id = row.Id;
        const int tableIndex = index++;
        icons.push_back(Posed(ContentPath::LastSegment(row.Icon), kRodStage, kRodThickness,
                              [id, tableIndex](Transform& stage) {
                                  RodModels::Build(id, tableIndex, &stage, Vector3::zero(), Vector3::zero());
                              }));
    }
    index = 0;
    for (const BoatConfig::BoatData& row : tables.BoatConfig->BoatDatas()) {
        const std::string id = row.Id;
        const int tableIndex = index++;
        icons.push_back(
            Posed(ContentPath::LastSegment(row.Icon), kBoatStage, Vector3::one(),
                  [id, tableIndex](Transform& stage) {
                      BoatModels::Build(id, tableIndex, &stage).transform().SetLocalEulerAngles(kBoatTurn);
                  }));
    }
    return icons;
}

std::vector<Template> WidgetIcons()
{
    // The sample fish have looks of their own; this colour stands in only for a species without.
    const Color plain{0.4f, 0.6f, 0.8f, 1.0f};
    return {
        Posed("RodSlot", kRodStage, kRodThickness,
              [](Transform& stage) { RodModels::Build("rod", 0, &stage, Vector3::zero(), Vector3::zero()); }),
        // A fan of rods spreading from their grips.
        Posed("BackpackSlot", Vector3::zero(), Vector3::one(),
              [](Transform& stage) {
                  float lean = kFanSpread;
                  for (const int rod : kOwnedRods) {
                      const Quaternion turn = Quaternion::Euler({0, 0, lean});
                      RodModels::Build("rod", rod, &stage, turn * Vector3(0, RodModels::kLength * 0.5f, 0),
                                       {0, 0, lean})
                          .transform()
                          .SetLocalScale(kRodThickness);
                      lean -= kFanSpread;
                  }
              }),
        // Two fish, one above the other.
        Posed("FishLibSlot", kFishStage, Vector3::one(),
              [plain](Transform& stage) {
                  Fish(stage, kLibraryFish[0], plain, {0, 0.17f, 0.1f});
                  Fish(stage, kLibraryFish[1], plain, {0, -0.17f, -0.1f});
              }),
        Posed("Bobber", {-20, 0, 0}, Vector3::one(),
              [](Transform& stage) { RodModels::BuildFloat("Bobber", 1.0f, &stage); }),
        // Bright, to stand out on the pull's dark bar.
        Posed("PullFish", kFishStage, Vector3::one(),
              [](Transform& stage) {
                  Fish(stage, "PullFish", {1.0f, 0.74f, 0.18f, 1.0f});
              }),
    };
}
} // namespace

Varnel::MakeTextures& BakeScene::Build(int textureSize)
{
    GameObject& eye = GameObject::Create("Texture Camera");
    eye.transform().SetPosition({0, 0, -3});
    Camera& camera = eye.AddComponent<Camera>();
    camera.clearFlags = Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color::clear();
    auto& tool = eye.AddComponent<Varnel::MakeTextures>();
    tool._textureSize = {textureSize, textureSize};
    tool._centeringByBounds = true;
    tool._objects = TableIcons(ConfigAssets::Load(ConfigAssets::DataDir()));
    for (Template& icon : WidgetIcons())
        tool._objects.push_back(std::move(icon));
    return tool;
}
