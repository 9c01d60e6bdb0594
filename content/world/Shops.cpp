/*
 * Builds two stalls on the island from the same parts: a solid counter, two posts, an awning and a
 * keeper figure. Build makes each stall first and then its trigger box, which needs the stall's
 * transform as parent. The two differ in colours and in what is put on the box's object: a Traider
 * component on one, only a tag on the other.
 */
#include "content/world/Shops.h"

#include "content/player/HumanoidModel.h"
#include "content/world/Props.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "game/money/Traider.h"

namespace {
const Color kWood{0.55f, 0.38f, 0.2f, 1.0f};
const Color kTraderAwning{0.2f, 0.55f, 0.8f, 1.0f};
const Color kSellerAwning{0.85f, 0.3f, 0.25f, 1.0f};
const Color kTraderShirt{0.95f, 0.95f, 0.9f, 1.0f};
const Color kSellerShirt{0.2f, 0.3f, 0.6f, 1.0f};
// The counter stands between the keeper and the player; the player is served in front of it.
constexpr float kCounterHeight = 1.0f;
const Vector3 kServedVolume{3.5f, 3.0f, 2.5f};
// Negative Z is the player's side. With a depth of 2.5 the volume spans Z -3.25 to -0.75, so it
// ends short of the counter's front face at -0.35.
constexpr float kServedAhead = -2.0f;

// The keeper stands behind the counter, looking out over it.
void BuildKeeper(Transform& stall, const Color& shirt, const std::filesystem::path& dataDir)
{
    GameObject& keeper = GameObject::Create("Keeper", &stall);
    keeper.transform().SetLocalPosition({0, 0, 0.8f});
    // Half a turn about Y, to look from Z 0.8 across the counter at 0 towards the stall's -Z side.
    keeper.transform().SetLocalEulerAngles({0, 180, 0});
    const HumanoidModel figure = HumanoidModel::Build(keeper, dataDir);
    // A figure with no look of that name keeps the colours it was built with.
    if (const HumanoidModel::Look* look = figure.FindLook("shirt"))
        look->material->color = shirt;
    // Standing at ease, as a boat's driver stands.
    figure.AddAnimator(keeper, "driver.json");
}

// Returns the box; Build goes from it to its object to add what marks the volume. The object
// itself is raised by half the height, so no centre is set on the box.
BoxCollider& ServedVolume(Transform& stall)
{
    GameObject& volume = GameObject::Create("ServedVolume", &stall);
    // Out of the casts' way, like the island volumes.
    volume.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    volume.transform().SetLocalPosition({0, kServedVolume.y * 0.5f, kServedAhead});
    auto& box = volume.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = kServedVolume;
    return box;
}
} // namespace

void Shops::Build(Transform& island, const Vector3& trader, const Vector3& seller,
                  const std::filesystem::path& dataDir)
{
    Transform& traderStall = BuildStall(island, "FishTrader", trader, kTraderAwning, kTraderShirt, dataDir);
    ServedVolume(traderStall).gameObject().AddComponent<Traider>();
    Transform& sellerStall = BuildStall(island, "BoatSeller", seller, kSellerAwning, kSellerShirt, dataDir);
    ServedVolume(sellerStall).gameObject().SetTag("BoatSeller");
}

Transform& Shops::BuildStall(Transform& island, const std::string& name, const Vector3& at,
                             const Color& awning, const Color& shirt, const std::filesystem::path& dataDir)
{
    GameObject& root = GameObject::Create(name, &island);
    root.transform().SetLocalPosition(at);
    Transform& stall = root.transform();
    GameObject& counter = Props::Shape("Counter", PrimitiveType::Cube, kWood, &stall,
                                       {0, kCounterHeight * 0.5f, 0}, {2.6f, kCounterHeight, 0.7f});
    counter.AddComponent<BoxCollider>();
    // The posts reach from the ground to 2.8 and so end just inside the awning, which spans 2.79
    // to 2.91.
    for (const float side : {-1.2f, 1.2f})
        Props::Shape("Post", PrimitiveType::Cube, kWood, &stall, {side, 1.4f, 0.9f}, {0.15f, 2.8f, 0.15f});
    Props::Shape("Awning", PrimitiveType::Cube, awning, &stall, {0, 2.85f, 0.4f}, {3.0f, 0.12f, 1.8f});
    BuildKeeper(stall, shirt, dataDir);
    return stall;
}
