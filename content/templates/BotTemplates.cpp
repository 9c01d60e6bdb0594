/*
 * Builds the bot fisherman as one object tree whenever the registered template runs its lambda.
 * BuildBot makes the root with its walking and fishing components, then one skin per entry of the
 * look table, then the float and the line that the skins share. BuildSkin dresses a figure, gives
 * it an animator and hangs two rod sets on bones found through that animator. Each set keeps the
 * order of the rod table, so one index means the same rod on the back and in the hand of every
 * skin.
 */
#include "content/templates/BotTemplates.h"

#include "content/player/HumanoidModel.h"
#include "content/player/PlayerBody.h"
#include "content/player/PlayerRig.h"
#include "content/player/RodModels.h"
#include "content/player/StandOnGround.h"
#include "content/world/Props.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "game/bots/BotController.h"
#include "game/bots/BotRods.h"
#include "game/bots/BotSkin.h"
#include "game/bots/NpcController.h"
#include "game/configs/RodConfig.h"
#include "game/player/Character.h"
#include "game/player/SkinItem.h"

#include <array>
#include <string>
#include <vector>

namespace {
using RodIds = std::vector<std::string>;

constexpr const char* kController = "bot.json";
// An unhurried walk, near the figure's own walking pace; bots turn briskly into their way.
constexpr float kWalkSpeed = 1.8f;
constexpr float kTurnSpeed = 360.0f;
constexpr float kAcceleration = 6.0f;
// Smaller than the player's float, which is larger than life so that it shows far out.
constexpr float kBobberHeight = RodModels::kFloatHeight * 0.75f;

// The entries of kLooks fill these fields by position. As they share one type, swapping two of
// them here would still compile and quietly exchange, say, shirts and trousers.
struct BotLook
{
    Color skin;
    Color shirt;
    Color trousers;
    Color shoes;
    Color hair;
};

// Fishermen in work clothes, told apart by shirt and hair at a distance.
constexpr std::array<BotLook, 4> kLooks = {{
    {{0.96f, 0.8f, 0.66f, 1},
     {0.85f, 0.32f, 0.22f, 1},
     {0.3f, 0.34f, 0.42f, 1},
     {0.2f, 0.15f, 0.1f, 1},
     {0.15f, 0.1f, 0.08f, 1}},
    {{0.72f, 0.52f, 0.38f, 1},
     {0.95f, 0.8f, 0.25f, 1},
     {0.25f, 0.4f, 0.25f, 1},
     {0.3f, 0.2f, 0.12f, 1},
     {0.08f, 0.07f, 0.07f, 1}},
    {{0.5f, 0.34f, 0.24f, 1},
     {0.3f, 0.65f, 0.55f, 1},
     {0.55f, 0.45f, 0.3f, 1},
     {0.15f, 0.15f, 0.15f, 1},
     {0.75f, 0.75f, 0.72f, 1}},
    {{0.9f, 0.72f, 0.58f, 1},
     {0.55f, 0.35f, 0.7f, 1},
     {0.2f, 0.22f, 0.3f, 1},
     {0.45f, 0.3f, 0.15f, 1},
     {0.8f, 0.55f, 0.2f, 1}},
}};

// Matches the part's name exactly, case included. A part outside the five names gets the fallback,
// for which Dress passes the part's own material colour, so an extra part of the figure keeps its
// look.
Color ColorOf(const BotLook& look, const std::string& name, const Color& fallback)
{
    if (name == "skin")
        return look.skin;
    if (name == "shirt")
        return look.shirt;
    if (name == "trousers")
        return look.trousers;
    if (name == "shoes")
        return look.shoes;
    if (name == "hair")
        return look.hair;
    return fallback;
}

// The figure's clothing items, each recoloured to the bot's look.
void Dress(const HumanoidModel& figure, const BotLook& look)
{
    // A part for which no item comes back is skipped. The colour is read through part.material
    // unchecked, so a part that does get an item must have a material.
    for (const HumanoidModel::Look& part : figure.looks)
        if (SkinItem* item = PlayerBody::AddSkinItem(part))
            item->SetColor(ColorOf(look, part.name, part.material->color));
}

// A figure without the wanted bone yields its own transform instead, so callers can attach things
// without a check; the rods then hang from the figure's root and do not follow the limb.
Transform& Bone(const Animator& animator, HumanBodyBones bone, Transform& figure)
{
    Transform* found = animator.GetBoneTransform(bone);
    return found != nullptr ? *found : figure;
}

// One rod model per rod of the table, all placed alike in the set.
BotRods& BuildRods(const std::string& name, Transform& parent, const RodIds& rods, const Vector3& rodAt,
                   const Vector3& rodTurn)
{
    GameObject& object = GameObject::Create(name, &parent);
    auto& set = object.AddComponent<BotRods>();
    // Each model is built with its row index, which is also its place in _rods. An empty table
    // gives an empty set, not an error.
    for (size_t i = 0; i < rods.size(); ++i)
        set._rods.emplace_back(
            RodModels::Build(rods[i], static_cast<int>(i), &object.transform(), rodAt, rodTurn));
    return set;
}

BotSkin& BuildSkin(Transform& bot, int index, const RodIds& rods, const std::filesystem::path& dataDir)
{
    GameObject& object = GameObject::Create("Skin " + std::to_string(index), &bot);
    const HumanoidModel figure = HumanoidModel::Build(object, dataDir);
    // The modulo keeps any non-negative index inside the table: with four looks, index 5 would
    // wear look 1. BuildBot passes 0 to 3, so each look is worn once.
    Dress(figure, kLooks[static_cast<size_t>(index) % kLooks.size()]);
    // The animator has to exist before the rod sets, because Bone asks it for the chest and the
    // right hand.
    const Animator& animator = figure.AddAnimator(object, kController);
    auto& skin = object.AddComponent<BotSkin>();
    object.AddComponent<StandOnGround>().groundLayers = LayerMask::GetMask({"Default", "Ground"});

    BotRods& back = BuildRods("BackRods", Bone(animator, HumanBodyBones::Chest, object.transform()), rods,
                              Vector3::zero(), PlayerRig::kBackRodTurn);
    back.transform().SetLocalPosition(PlayerRig::kBack);
    // Here the rods are shifted within the set and the set itself takes the grip position and the
    // turn in the fist, so whatever else hangs under the set moves along with the rods.
    BotRods& hand = BuildRods("HandRods", Bone(animator, HumanBodyBones::RightHand, object.transform()), rods,
                              PlayerRig::kRodCentre, Vector3::zero());
    hand.transform().SetLocalPosition(PlayerRig::kGrip);
    hand.transform().SetLocalEulerAngles(PlayerRig::kRodInFist);
    // A child of the set and not of a single rod: one end point serves all rods of the hand, and
    // its position is given in the set's own space, before grip and turn apply.
    GameObject& tip = GameObject::Create("EndOfRod", &hand.transform());
    tip.transform().SetLocalPosition(PlayerRig::kRodTip);
    hand._end = tip.transform();
    skin.BackRods = back;
    skin.HandRods = hand;
    return skin;
}

LineRenderer& BuildLine(Transform& bot)
{
    return Props::Line("Line", &bot, PlayerRig::kLineWidth, PlayerRig::kLineColor);
}

GameObject& BuildBot(const RodIds& rods, const std::filesystem::path& dataDir)
{
    GameObject& root = GameObject::Create("Bot");
    // The agent first, so that it is awake when the controller sends it off on being shown.
    auto& agent = root.AddComponent<NavMeshAgent>();
    agent.speed = kWalkSpeed;
    agent.angularSpeed = kTurnSpeed;
    agent.acceleration = kAcceleration;
    auto& controller = root.AddComponent<BotController>();
    root.AddComponent<Character>()._isPlayer = false;
    root.AddComponent<NpcController>();
    // The skins land in _skins in the order of kLooks, so an index into one is an index into the
    // other.
    for (int i = 0; i < static_cast<int>(kLooks.size()); ++i)
        controller._skins.emplace_back(BuildSkin(root.transform(), i, rods, dataDir));
    controller._bobber = RodModels::BuildFloat("Bobber", kBobberHeight, &root.transform());
    controller._lineRenderer = BuildLine(root.transform());
    return root;
}
} // namespace

void BotTemplates::Register(const RodConfig& rods, const std::filesystem::path& dataDir)
{
    // A template already at the path stays as it is, so a later call with another rod table or
    // data folder has no effect.
    if (Resources::Load(kPath) != nullptr)
        return;
    // The ids are copied: the template outlives the scene that registers it.
    RodIds ids;
    for (const RodConfig::RodData& row : rods.RodDatas())
        ids.push_back(row.Id);
    Resources::Register(kPath,
                        Template("Bot", [ids, dataDir]() -> GameObject& { return BuildBot(ids, dataDir); }));
}
