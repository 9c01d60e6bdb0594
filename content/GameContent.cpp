#include "content/GameContent.h"

#include "content/scenes/KitRangeScene.h"
#include "content/scenes/StartScene.h"
#include "content/scenes/WorldScene.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/input/InputSystem.h"
#include "game/main/SaveManager.h"
#include "game/sdks/AnalyticsActivator.h"

namespace {
constexpr int kWorldSceneIndex = 1;
constexpr int kKitRangeSceneIndex = 2;
} // namespace

bool GameContent::IsPlayableScene(std::string_view name)
{
    return name == kWorld || name == kKitRange;
}

void GameContent::Install(Engine& engine, std::string_view playScene)
{
    InstallLayers();
    // On a desktop the camera turns while the right button is held, so the pointer is free for the
    // toolbar and the fishing tap; touch screens turn it with the look pad.
    InputSystem::Get().SetLookButton(KeyCode::Mouse1);
    // Independent of each other; run in this order before the first scene.
    engine.AddStartupHook("SaveManager.Initialize", &SaveManager::Initialize);
    engine.AddStartupHook("AnalyticsActivator.Activate", &AnalyticsActivator::Activate);
    const int playIndex = playScene == kKitRange ? kKitRangeSceneIndex : kWorldSceneIndex;
    engine.RegisterScene(0, "Start", [playIndex] { StartScene::Build(playIndex); });
    engine.RegisterScene(kWorldSceneIndex, "World", &WorldScene::Build);
    engine.RegisterScene(kKitRangeSceneIndex, "KitRange", &KitRangeScene::Build);
}

void GameContent::InstallLayers()
{
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Humanoid");
    LayerMask::SetLayerName(10, "Boat");
}
