#include "content/scenes/WorldScene.h"

#include "content/audio/SynthesizedClips.h"
#include "content/player/HumanoidPlayer.h"
#include "content/player/OrbitCameraRig.h"
#include "content/templates/BoatTemplates.h"
#include "content/templates/BotTemplates.h"
#include "content/templates/FishTemplates.h"
#include "content/ui/Alerts.h"
#include "content/ui/BottomPanelBuilder.h"
#include "content/ui/FishingCanvas.h"
#include "content/ui/MainCanvas.h"
#include "content/ui/PaletteBuilder.h"
#include "content/ui/TutorialBuilder.h"
#include "content/world/BotPoints.h"
#include "content/world/Coins.h"
#include "content/world/FloatingProps.h"
#include "content/world/Islands.h"
#include "content/world/RodStands.h"
#include "content/world/Shops.h"
#include "content/world/Structures.h"
#include "content/world/Walkers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "game/bots/BotManager.h"
#include "game/bots/LocationBotPoints.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/Configs.h"
#include "game/fishing/FishingController.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/main/CharacterManager.h"
#include "game/main/GameManager.h"
#include "game/main/SoundManager.h"
#include "game/player/Character.h"
#include "game/player/PlayerInput.h"
#include "game/player/RaycastController.h"
#include "game/sdks/ads/AdsManager.h"
#include "game/ui/UIManager.h"

#include <vector>

namespace {
// Far enough out that the sea is deep; the player floats with its feet 1.3 under the surface.
const Vector3 kPlayerStart{-34.0f, -1.3f, 0.0f};
// On Sunny Bay's north side, off the way from the western beach to the shelter, rising east;
// walking off its deck drops a humanoid onto the island's top and into the ragdoll.
const Vector3 kLookoutFoot{-10.0f, Islands::kGroundTop, 6.0f};
constexpr float kLookoutRise = 7.0f;
// Sunny Bay's bots stand beside the served volumes of the shops, out of the player's way, and appear
// on open ground west and south of the coin ring, clear of the lookout, the shelter and the palms.
const Vector3 kTraderHold{8.8f, Islands::kGroundTop, -11.2f};
const Vector3 kRodSellerHold{-8.5f, Islands::kGroundTop, -9.0f};
const Vector3 kBoatSellerHold{10.6f, Islands::kGroundTop, 8.2f};
const std::vector<Vector3> kSunnyBaySpawn{{-12, Islands::kGroundTop, 0}, {-2, Islands::kGroundTop, 0},
                                          {-2, Islands::kGroundTop, -3}, {5, Islands::kGroundTop, -3},
                                          {8, Islands::kGroundTop, 2},   {-12, Islands::kGroundTop, 3}};
// Clothing can be tapped, and is outlined, within this reach of the camera: when the orbit camera has
// come in close, not at its usual distance behind the player.
constexpr float kTapReach = 2.5f;
} // namespace

void WorldScene::Build()
{
    const Configs& configs = BuildManagers();
    LocationManager& locations = Islands::Build();
    Coins::Build(locations);
    FloatingProps::Build();
    UIManager& ui = MainCanvas::Build();
    Alerts::Build();
    Islands::BuildLabels(*ui.GetComponent<Canvas>()->rectTransform());

    FishTemplates::Register(*configs.FishConfig, *configs.RareConfig);
    BoatTemplates::Register(*configs.BoatConfig, ConfigAssets::DataDir());
    // Afloat in the deep sea west of Sunny Bay, chest at the water line.
    const HumanoidPlayer::Parts player =
        HumanoidPlayer::Build(kPlayerStart, MainCanvas::FindTouchControls(ui),
                              FishingCanvas::FindTapZone(ui).get(), *configs.RodConfig);
    BottomPanelBuilder::ConnectFishingController(ui, player.fishing);
    BuildCharacterManagers(ui, *player.root.GetComponent<Character>());
    // Sunny Bay's stands, on the flat top west of the centre; the fish trader east of them and the
    // boat seller by the eastern beach, where boats are launched.
    Transform& sunnyBay = *locations._locations[0]->transform().parent();
    RodStands::Build(sunnyBay, {-6.0f, Islands::kGroundTop, -8.0f}, *configs.RodConfig);
    Structures::Shelter(sunnyBay, {2.0f, Islands::kGroundTop, -6.0f});
    Structures::Wall(sunnyBay, {10.0f, Islands::kGroundTop, 2.5f}, {0.4f, 2.6f, 4.0f});
    Structures::Lookout(sunnyBay, kLookoutFoot, kLookoutRise);
    Shops::Build(sunnyBay, {6.0f, Islands::kGroundTop, -9.0f}, {8.0f, Islands::kGroundTop, 10.0f},
                 ConfigAssets::DataDir());
    Walkers::BuildPineIsle(*locations._locations[1]->transform().parent());
    PaletteBuilder::Build(ui, player.root, ConfigAssets::DataDir());
    TutorialBuilder::Build(ui, sunnyBay);
    BuildBots(locations, *configs.RodConfig);
}

void WorldScene::BuildBots(LocationManager& locations, const RodConfig& rods)
{
    LocationBotPoints& sunnyBay = *locations._locations[0]->BotPoints;
    BotPoints::HoldAt(sunnyBay, kTraderHold, kRodSellerHold, kBoatSellerHold);
    BotPoints::SpawnWithin(sunnyBay, kSunnyBaySpawn);
    BotTemplates::Register(rods, ConfigAssets::DataDir());
    GameObject::Create("Bot Manager").AddComponent<BotManager>()._botPrefab =
        Resources::Load(BotTemplates::kPath);
}

void WorldScene::BuildCharacterManagers(UIManager& ui, Character& player)
{
    GameObject::Create("Character Manager").AddComponent<CharacterManager>()._characters.emplace_back(player);
    GameObject::Create("Raycast Controller").AddComponent<RaycastController>()._raycastDistance = kTapReach;
    if (ui.PlayerInputPanel)
        ui.PlayerInputPanel->AddComponent<PlayerInput>();
}

const Configs& WorldScene::BuildManagers()
{
    GameObject::Create("Game Manager").AddComponent<GameManager>();
    GameObject::Create("Ads Manager").AddComponent<AdsManager>();
    Configs& configs = GameObject::Create("Configs").AddComponent<Configs>();
    ConfigAssets::Load(ConfigAssets::DataDir()).AssignTo(configs);

    GameObject& sound = GameObject::Create("Sound Manager");
    auto& manager = sound.AddComponent<SoundManager>();
    auto& background = sound.AddComponent<AudioSource>();
    background.loop = true;
    background.playOnAwake = false;
    background.volume = 0.5f;
    auto& effects = sound.AddComponent<AudioSource>();
    effects.playOnAwake = false;
    manager._mainBackground = SynthesizedClips::MainBackground();
    manager._fashonBackground = SynthesizedClips::FashonBackground();
    manager._buttonClick = SynthesizedClips::ButtonClick();
    manager._starsClick = SynthesizedClips::StarsClick();
    manager._wearingCloth = SynthesizedClips::WearingCloth();
    manager._background = background;
    manager._audioSource = effects;

    OrbitCameraRig::Build();
    return configs;
}
