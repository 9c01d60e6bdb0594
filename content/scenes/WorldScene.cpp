#include "content/scenes/WorldScene.h"

#include "content/audio/SynthesizedClips.h"
#include "content/ui/MainCanvas.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/Configs.h"
#include "game/main/CameraRig.h"
#include "game/main/GameManager.h"
#include "game/main/SoundManager.h"

void WorldScene::Build()
{
    BuildManagers();
    MainCanvas::Build();
}

void WorldScene::BuildManagers()
{
    GameObject::Create("Game Manager").AddComponent<GameManager>();
    ConfigAssets::Load(ConfigAssets::DataDir())
        .AssignTo(GameObject::Create("Configs").AddComponent<Configs>());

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
    cameraObject.transform().SetPositionAndRotation({0, 12, -18}, Quaternion::Euler(30, 0, 0));
    rig.Camera = cameraObject.AddComponent<Camera>();
    GameObject& underwater = GameObject::Create("Underwater", &cameraObject.transform());
    underwater.SetActive(false);
    rig.Water = underwater;
}
