#include "content/scenes/WorldScene.h"

#include "content/audio/SynthesizedClips.h"
#include "content/player/PlayerRig.h"
#include "content/player/RodModels.h"
#include "content/player/StandInPlayer.h"
#include "content/templates/BoatTemplates.h"
#include "content/templates/FishTemplates.h"
#include "content/ui/Alerts.h"
#include "content/ui/BottomPanelBuilder.h"
#include "content/ui/FishingCanvas.h"
#include "content/ui/MainCanvas.h"
#include "content/world/Coins.h"
#include "content/world/Islands.h"
#include "content/world/RodStands.h"
#include "content/world/Shops.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/Configs.h"
#include "game/fishing/FishingController.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/main/CameraRig.h"
#include "game/main/GameManager.h"
#include "game/main/SoundManager.h"
#include "game/sdks/ads/AdsManager.h"
#include "game/ui/UIManager.h"

void WorldScene::Build()
{
    const Configs& configs = BuildManagers();
    LocationManager& locations = Islands::Build();
    Coins::Build(locations);
    // At sea, west of Sunny Bay, standing on the shallow seabed.
    GameObject& player = StandInPlayer::Build({-26.0f, Islands::kSeabedTop + 1.0f, 0.0f});
    UIManager& ui = MainCanvas::Build();
    Alerts::Build();
    Islands::BuildLabels(*ui.GetComponent<Canvas>()->rectTransform());

    FishTemplates::Register(*configs.FishConfig, *configs.RareConfig);
    BoatTemplates::Register(*configs.BoatConfig, ConfigAssets::DataDir());
    FishingController& fishing =
        PlayerRig::Build(player, FishingCanvas::FindTapZone(ui).get(), *configs.RodConfig);
    if (fishing._rod)
        RodModels::Dress(*fishing._rod);
    BottomPanelBuilder::ConnectFishingController(ui, fishing);
    // Sunny Bay's stands, on the flat top west of the centre; the fish trader east of them and the
    // boat seller by the eastern beach, where boats are launched.
    Transform& sunnyBay = *locations._locations[0]->transform().parent();
    RodStands::Build(sunnyBay, {-6.0f, Islands::kGroundTop, -8.0f}, *configs.RodConfig);
    Shops::Build(sunnyBay, {6.0f, Islands::kGroundTop, -9.0f}, {9.0f, Islands::kGroundTop, 6.0f},
                 ConfigAssets::DataDir());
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

    GameObject& rigObject = GameObject::Create("Camera Rig");
    auto& rig = rigObject.AddComponent<CameraRig>();
    GameObject& cameraObject = GameObject::Create("Main Camera", &rigObject.transform());
    cameraObject.SetTag("MainCamera");
    // Until the orbit camera arrives: a fixed view of Sunny Bay's west shore, where the player starts.
    cameraObject.transform().SetPosition({-20, 9, -20});
    cameraObject.transform().LookAt({-12, 0, 0});
    rig.Camera = cameraObject.AddComponent<Camera>();
    GameObject& underwater = GameObject::Create("Underwater", &cameraObject.transform());
    underwater.SetActive(false);
    rig.Water = underwater;
    return configs;
}
