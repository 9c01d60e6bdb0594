/*
 * Places coins on the islands held by the location manager. Each coin is a small tree under its
 * island: a root with the pickable, a child with the touch volume and its trigger, and the gold
 * disc below that. The location's list position, not its id, picks the layout, so the list must be
 * filled before the build runs.
 */
#include "content/world/Coins.h"

#include "content/world/Islands.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/physics/SphereCollider.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/money/MoneyPickable.h"
#include "game/money/MoneyPickableTrigger.h"

#include <cmath>
#include <cstddef>

namespace {
const Color kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr float kHoverHeight = 0.8f;
constexpr float kRotateSpeed = 120.0f;
constexpr float kTouchRadius = 0.6f;
// Sunny Bay's ring lies north of the centre, clear of the palms and the rod stands.
const Vector3 kRingCentre{0.0f, 0.0f, 6.0f};
constexpr float kRingRadius = 4.0f;
constexpr int kRingCoins = 8;
// The other islands: a row south of the centre.
constexpr int kRowCoins = 3;
constexpr float kRowSpacing = 3.0f;
constexpr float kRowZ = -6.0f;

void BuildCoin(Transform& island, const Vector3& localGroundPoint)
{
    GameObject& root = GameObject::Create("Coin", &island);
    // Lifts the ground point to the flat top plus the hover: 1.0 + 0.8 puts the coin's middle at
    // 1.8 in island space, and the 0.6 touch sphere then ends 0.2 above the ground.
    root.transform().SetLocalPosition(localGroundPoint + Vector3(0, Islands::kGroundTop + kHoverHeight, 0));
    auto& coin = root.AddComponent<MoneyPickable>();

    GameObject& spinner = GameObject::Create("Trigger", &root.transform());
    // Out of the casts' way, like the island volumes.
    spinner.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    auto& volume = spinner.AddComponent<SphereCollider>();
    volume.isTrigger = true;
    volume.radius = kTouchRadius;
    auto& trigger = spinner.AddComponent<MoneyPickableTrigger>();
    trigger._rotateSpeed = kRotateSpeed;
    coin._trigger = trigger;

    // Stood on its edge so that the spin about the up axis shows.
    GameObject& face = Props::Shape("Face", PrimitiveType::Cylinder, kGold, &spinner.transform(), {0, 0, 0},
                                    {0.6f, 0.04f, 0.6f});
    face.transform().SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
}

Transform& IslandOf(const Location& location)
{
    // The location sits on a volume object below the island's root; coins hang from that root, or
    // from the volume itself when it has no parent.
    Transform& volume = location.transform();
    return volume.parent() != nullptr ? *volume.parent() : volume;
}
} // namespace

void Coins::Build(const LocationManager& locations)
{
    for (std::size_t index = 0; index < locations._locations.size(); ++index) {
        const Ref<Location>& location = locations._locations[index];
        // An empty slot still uses up its index, so an empty first slot means no ring at all.
        if (!location)
            continue;
        Transform& island = IslandOf(*location);
        if (index == 0) {
            for (int i = 0; i < kRingCoins; ++i) {
                const float angle = Mathf::PI * 2.0f * static_cast<float>(i) / kRingCoins;
                BuildCoin(island, kRingCentre + Vector3(std::cos(angle), 0, std::sin(angle)) * kRingRadius);
            }
            continue;
        }
        // The integer half centres an odd count: with 3 coins the offsets are -1, 0, 1, so x is
        // -3, 0, 3. An even count would sit off centre.
        for (int i = 0; i < kRowCoins; ++i)
            BuildCoin(island, {kRowSpacing * static_cast<float>(i - kRowCoins / 2), 0, kRowZ});
    }
}
