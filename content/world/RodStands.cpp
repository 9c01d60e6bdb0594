/*
 * Walks the rod table and builds a stand for each row with a positive price: a trigger volume, a
 * solid post, the rod model and a marker point, with the purchase component on the stand's root.
 * Build decides which rods get a stand and where; BuildStand makes a single one and can be called
 * on its own.
 */
#include "content/world/RodStands.h"

#include "content/player/RodModels.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "game/configs/RodConfig.h"
#include "game/fishing/RodPurchaseItem.h"

namespace {
const Color kWood{0.55f, 0.38f, 0.2f, 1.0f};
constexpr float kPostHeight = 2.0f;
const Vector3 kOfferVolume{2.5f, 3.0f, 2.5f};
constexpr float kButtonHeight = 2.6f;
} // namespace

std::vector<RodPurchaseItem*> RodStands::Build(Transform& island, const Vector3& localStart,
                                               const RodConfig& rods)
{
    std::vector<RodPurchaseItem*> stands;
    int index = 0;
    for (const RodConfig::RodData& row : rods.RodDatas()) {
        // Counts the skipped rows too, so the model gets the rod's row in the whole table, not its
        // place among the stands.
        const int tableIndex = index++;
        if (row.Price <= 0)
            continue;
        // The number of stands built so far sets the place, so free rods leave no gap: prices 0,
        // 50 and 80 give stands at 0 and 3.5 along X, with table indices 1 and 2.
        const Vector3 at = localStart + Vector3(kSpacing * static_cast<float>(stands.size()), 0, 0);
        stands.push_back(&BuildStand(&island, row.Id, tableIndex, at));
    }
    return stands;
}

RodPurchaseItem& RodStands::BuildStand(Transform* parent, const std::string& rodId, int tableIndex,
                                       const Vector3& localPosition)
{
    GameObject& root = GameObject::Create("RodStand " + rodId, parent);
    root.transform().SetLocalPosition(localPosition);
    // Out of the casts' way, like the island volumes.
    root.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    auto& volume = root.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = kOfferVolume;
    // Raises the box by half its height, 1.5, so that it spans 0 to 3 above the stand's origin.
    volume.center = {0, kOfferVolume.y * 0.5f, 0};

    GameObject& post = Props::Shape("Post", PrimitiveType::Cube, kWood, &root.transform(),
                                    {0, kPostHeight * 0.5f, 0}, {0.2f, kPostHeight, 0.2f});
    post.AddComponent<BoxCollider>();
    RodModels::Build(rodId, tableIndex, &root.transform(), {0.15f, RodModels::kLength * 0.5f, 0.15f},
                     {0, 0, -10});

    GameObject& point = GameObject::Create("WorldPoint", &root.transform());
    point.transform().SetLocalPosition({0, kButtonHeight, 0});

    auto& stand = root.AddComponent<RodPurchaseItem>();
    stand._id = rodId;
    stand._worldPoint = point.transform();
    return stand;
}
