#include "content/GameContent.h"

#include "content/scenes/StartScene.h"
#include "content/scenes/WorldScene.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "game/main/SaveManager.h"
#include "game/sdks/AnalyticsActivator.h"

void GameContent::Install(Engine& engine)
{
    InstallLayers();
    // Independent of each other; run in this order before the first scene.
    engine.AddStartupHook("SaveManager.Initialize", &SaveManager::Initialize);
    engine.AddStartupHook("AnalyticsActivator.Activate", &AnalyticsActivator::Activate);
    engine.RegisterScene(0, "Start", &StartScene::Build);
    engine.RegisterScene(1, "World", &WorldScene::Build);
}

void GameContent::InstallLayers()
{
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Humanoid");
    LayerMask::SetLayerName(10, "Boat");
}
