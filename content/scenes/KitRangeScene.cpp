/*
 * Assembles the firing range: templates are registered first, then the yard, the player, the items
 * and the status display are built from them. The yard carries the navigation surface, the walls
 * and cover, the targets and the walkers. The player's parts are wired to each other by hand, and
 * the core returned from that step is what the display later reads. Positions are given in the
 * yard's coordinates, with +X running east from the player's start to the backstop.
 */
#include "content/scenes/KitRangeScene.h"

#include "content/kitrange/RangeHud.h"
#include "content/kitrange/StartingWeapons.h"
#include "content/kitrange/WeaponKeys.h"
#include "content/player/HumanoidBody.h"
#include "content/player/OrbitCameraRig.h"
#include "content/templates/ItemTemplates.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "content/weapons/WeaponTemplates.h"
#include "content/world/Props.h"
#include "content/world/Walkers.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidEquipment.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/HumanoidPickup.h"
#include "kit/player/PlayerController.h"

namespace {
using Gaitwerk::Player::HumanoidCore;
using Gaitwerk::Player::HumanoidHealth;

// These paths serve both the starting weapon and the items lying about, so the ammunition pick-ups
// name the same templates as the weapons they feed.
constexpr const char* kPistol = WeaponTemplates::kPistol;
constexpr const char* kRifle = WeaponTemplates::kRifle;
constexpr const char* kLauncher = WeaponTemplates::kRpg;

constexpr float kYardHalfSize = 24.0f;
constexpr float kWallHeight = 2.0f;
const Color kYardFloor{0.52f, 0.56f, 0.5f, 1.0f};
const Color kConcrete{0.7f, 0.68f, 0.64f, 1.0f};
const Color kBackstop{0.55f, 0.36f, 0.26f, 1.0f};
const Color kTargetRed{0.85f, 0.15f, 0.12f, 1.0f};
const Color kTargetWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The backstop's face, where the targets hang and the stray shots land.
constexpr float kBackstopX = 20.0f;
// Items bob at about knee height, where the body's capsule meets them.
constexpr float kItemHeight = 0.6f;

// Corners of the walkers' round, between the cover at x -3 and the backstop at 20. It goes east
// along the south side, north past the targets and back west.
const std::vector<Vector3> kRound{{2, 0, -9}, {9, 0, -11}, {15, 0, -6}, {15, 0, 6}, {9, 0, 11}, {2, 0, 9}};
// Each walker starts near the round, turned the way its listed order runs: 90 is east on the south
// side, 0 north, 270 west and 180 south.
const std::vector<Walkers::Placement> kWalkers{
    {"Walker Dee", {3, 0, -8}, 90, {{0.2f, 0.6f, 0.55f, 1}, {0.3f, 0.3f, 0.35f, 1}, {0.15f, 0.1f, 0.08f, 1}}},
    {"Walker Eli", {15, 0, -3}, 0, {{0.9f, 0.5f, 0.2f, 1}, {0.25f, 0.3f, 0.5f, 1}, {0.85f, 0.75f, 0.5f, 1}}},
    {"Walker Fay",
     {11, 0, 10},
     270,
     {{0.75f, 0.25f, 0.5f, 1}, {0.45f, 0.4f, 0.3f, 1}, {0.4f, 0.22f, 0.1f, 1}}},
    {"Walker Gus",
     {2, 0, 6},
     180,
     {{0.85f, 0.85f, 0.8f, 1}, {0.2f, 0.25f, 0.2f, 1}, {0.1f, 0.08f, 0.07f, 1}}},
};

// A solid block of the yard on "Default", which the camera and the shots see.
void Block(const char* name, Transform& yard, const Vector3& centre, const Vector3& size, const Color& colour)
{
    // No layer is set here, unlike on the floor; the navigation surface's mask has to include
    // "Default" for these blocks to count as obstacles.
    Props::Shape(name, PrimitiveType::Cube, colour, &yard, centre, size).AddComponent<BoxCollider>();
}

// Builds the humanoid and connects its parts. Equipment, controller, weapon keys and starting
// weapons go on the root, while the tag and the pick-up go on the model.
HumanoidCore& BuildPlayer()
{
    const HumanoidBody::Parts body =
        HumanoidBody::Build("Player", {KitRangeScene::kPlayerStartX, 0, 0}, {0, 90, 0});
    body.model.SetTag("Player");
    auto& equipment = body.root.AddComponent<Gaitwerk::Player::HumanoidEquipment>();
    // Items are taken with the pick-up key, not by brushing past them.
    auto& pickup = body.model.AddComponent<Gaitwerk::Player::HumanoidPickup>();
    pickup.automaticPickup = false;
    auto& controller = body.root.AddComponent<Gaitwerk::Player::PlayerController>();
    // The controller gets its core, equipment and pick-up here, before the weapon keys are pointed
    // at the controller.
    controller.humanoidCore = body.core;
    controller.humanoidEquipment = equipment;
    controller.humanoidPickup = pickup;
    body.root.AddComponent<WeaponKeys>().controller = controller;
    body.root.AddComponent<StartingWeapons>().templates = {kPistol};
    return body.core;
}

void PlaceWeaponItem(const char* path, const Vector3& position)
{
    // A path that yields no object is skipped, leaving the range without that item.
    if (GameObject* weapon = ItemTemplates::Place(path, position))
        ItemTemplates::AsWeaponItem(*weapon);
}
} // namespace

// Order matters: items are placed by template path, so both registrations come before them, and
// the display needs the finished player. The health component is dereferenced unchecked, so it
// must sit on the same object as the core.
void KitRangeScene::Build()
{
    OrbitCameraRig::Build();
    WeaponTemplates::RegisterAll();
    ItemTemplates::Register();
    BuildYard();
    HumanoidCore& player = BuildPlayer();
    BuildItems();
    BuildHud(player, *player.GetComponent<HumanoidHealth>());
}

void KitRangeScene::BuildYard()
{
    GameObject& yard = GameObject::Create("Yard");
    // One unit thick and centred at -0.5, so the walking surface lies at height 0.
    GameObject& floor = Props::Shape("Floor", PrimitiveType::Cube, kYardFloor, &yard.transform(),
                                     {0, -0.5f, 0}, {kYardHalfSize * 2, 1, kYardHalfSize * 2});
    floor.SetLayer(LayerMask::NameToLayer("Ground"));
    floor.AddComponent<BoxCollider>();
    // Made before the walkers, so the mesh is there when they start; the walls are obstacles.
    auto& surface = GameObject::Create("Walkable", &yard.transform()).AddComponent<NavMeshSurface>();
    surface.layerMask = LayerMask::GetMask({"Default", "Ground"});

    const float wallY = kWallHeight * 0.5f;
    // Walls are 1 thick, so a centre at 23.5 puts their outer face at 24, flush with the edge of
    // the floor.
    const float edge = kYardHalfSize - 0.5f;
    Block("North Wall", yard.transform(), {0, wallY, edge}, {kYardHalfSize * 2, kWallHeight, 1}, kConcrete);
    Block("South Wall", yard.transform(), {0, wallY, -edge}, {kYardHalfSize * 2, kWallHeight, 1}, kConcrete);
    // There is no east wall; the backstop from BuildTargets closes that side.
    Block("West Wall", yard.transform(), {-edge, wallY, 0}, {1, kWallHeight, kYardHalfSize * 2}, kConcrete);
    // Cover to step behind, between the start and the walkers' round.
    Block("Cover North", yard.transform(), {-3, 0.6f, 4}, {0.6f, 1.2f, 3}, kConcrete);
    Block("Cover South", yard.transform(), {-3, 0.6f, -4}, {0.6f, 1.2f, 3}, kConcrete);
    BuildTargets(yard.transform());
    BuildWalkers(yard.transform());
}

void KitRangeScene::BuildTargets(Transform& yard)
{
    // Spans x 20 to 21, with its near face at kBackstopX, and stands 4 high against the other
    // walls' 2.
    Block("Backstop", yard, {kBackstopX + 0.5f, 2.0f, 0}, {1, 4, kYardHalfSize * 2}, kBackstop);
    // Each board is 0.1 thick and centred 0.05 before the backstop, so its back touches the face;
    // it reaches from 0.9 to 2.3 in height.
    for (const float z : {-6.0f, 0.0f, 6.0f}) {
        // Boards facing the range, a red bull on white.
        GameObject& board = Props::Shape("Target", PrimitiveType::Cube, kTargetWhite, &yard,
                                         {kBackstopX - 0.05f, 1.6f, z}, {0.1f, 1.4f, 1.4f});
        // Position and size are shares of the board's scale: 0.35 of 1.4 makes a bull 0.49 wide,
        // and -0.6 of 0.1 sets it 0.06 towards the player, proud of the board.
        Props::Shape("Bull", PrimitiveType::Cube, kTargetRed, &board.transform(), {-0.6f, 0, 0},
                     {0.5f, 0.35f, 0.35f});
    }
}

// Called last in BuildYard, once the navigation surface and the obstacles exist.
void KitRangeScene::BuildWalkers(Transform& yard)
{
    Walkers::Route("Range Round", yard, kRound);
    Walkers::Place(kWalkers, Vector3::zero());
}

// Most items lie between the start at x -14 and the cover at -3; one health kit lies beyond the
// cover, at 6, inside the walkers' round.
void KitRangeScene::BuildItems()
{
    PlaceWeaponItem(kRifle, {-7, kItemHeight, 5});
    PlaceWeaponItem(kLauncher, {-7, kItemHeight, -5});
    // Ammunition: a weapon named like one carried gives its bullets to that one's reserve.
    PlaceWeaponItem(kPistol, {-10, kItemHeight, 8});
    // Whichever rifle is taken first becomes the weapon and the other its ammunition, while the
    // pistol above is ammunition from the start.
    PlaceWeaponItem(kRifle, {-10, kItemHeight, -8});
    ItemTemplates::Place(ItemTemplates::kHealthKit, {-11, kItemHeight, -3});
    ItemTemplates::Place(ItemTemplates::kHealthKit, {6, kItemHeight, 0});
    ItemTemplates::Place(ItemTemplates::kRangeBadge, {-11, kItemHeight, 3});
}

// The texts that change start empty and are handed to RangeHud together with the core and health;
// the key help is fixed and needs no updating.
void KitRangeScene::BuildHud(HumanoidCore& core, HumanoidHealth& health)
{
    Canvas& canvas = UI::CreateCanvas("Canvas");
    RectTransform& root = *canvas.rectTransform();
    // Offsets place the centre of a rectangle: 280 less half of 520 leaves a margin of 20 at the
    // left, and 86 less half of 132 the same at the top.
    RectTransform& panel = Widgets::Rect("Status", root, Anchor::kTopLeft, {280, -86}, {520, 132});
    Widgets::Card(panel, Theme::kPanel, Theme::kPanelRadius);
    auto& hud = canvas.gameObject().AddComponent<RangeHud>();
    hud.core = core;
    hud.health = health;
    hud.healthText = Widgets::Label(Widgets::Rect("Health", panel, Anchor::kTopLeft, {258, -30}, {480, 36}),
                                    "", Theme::kTitleText, Theme::kGood);
    hud.weaponText = Widgets::Label(Widgets::Rect("Weapon", panel, Anchor::kTopLeft, {258, -69}, {480, 30}),
                                    "", Theme::kBodyText, Color::white());
    hud.carriedText =
        Widgets::Label(Widgets::Rect("Carried", panel, Anchor::kTopLeft, {258, -104}, {480, 28}), "",
                       Theme::kSmallText, Theme::kDimText);
    RectTransform& keys = Widgets::Rect("Keys", root, Anchor::kBottom, {0, 36}, {1180, 40});
    Widgets::Card(keys, Theme::kPanel, Theme::kButtonRadius);
    Text& help =
        Widgets::Label(Widgets::Rect("Help", keys, Anchor::kCentre, {0, 0}, {1160, 30}),
                       "WASD move   Shift run   Right mouse aim and look   Left mouse shoot   R reload   "
                       "1-4 weapons   Tab holster   E pick up",
                       Theme::kSmallText, Color::white());
    help.alignment = TextAnchor::MiddleCenter;
}
